#pragma once
// The few texts shown before the text table is read, or when it cannot be read: each is kept
// here in both scripts and picked by the language chosen at boot. The unit test BuiltInTexts
// proves with OpenCC that each Traditional form is what the build's converter makes of the
// Simplified one.
#include <string>

#include "framework/text/LanguageUtils.h"

namespace app {

struct BuiltInText {
    const char* simplified;
    const char* traditional;
    const char* shown() const { return fw::LanguageUtils::currentLan == "zh-Hant" ? traditional : simplified; }
};

inline constexpr BuiltInText kGameName{"宫廷密语", "宮廷密語"};
// "{0}" is the data file, "{1}" the reason.
inline constexpr BuiltInText kDataFailure{
    "游戏数据无法读取，游戏已停止。\n\n文件：{0}\n原因：{1}\n\n请重新安装游戏，或联系我们。",
    "遊戲資料無法讀取，遊戲已停止。\n\n檔案：{0}\n原因：{1}\n\n請重新安裝遊戲，或聯絡我們。"};

// An error nothing else caught ended the game (app/LastResort.h); "{0}" is the reason.
inline constexpr BuiltInText kUnexpectedError{
    "游戏遇到意外错误，已停止。\n\n原因：{0}\n\n详情已写入日志文件。请重新启动游戏；如果再次出现，请联系我们。",
    "遊戲遇到意外錯誤，已停止。\n\n原因：{0}\n\n詳情已寫入日誌檔案。請重新啟動遊戲；如果再次出現，請聯絡我們。"};

inline constexpr const BuiltInText* kBuiltInTexts[] = {&kGameName, &kDataFailure, &kUnexpectedError};

}  // namespace app
