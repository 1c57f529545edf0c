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
    "游戏数据无法读取，游戏已停止。\n\n出错的数据：{0}\n原因：{1}\n\n请重新安装游戏，或联系我们。",
    "遊戲資料無法讀取，遊戲已停止。\n\n出錯的資料：{0}\n原因：{1}\n\n請重新安裝遊戲，或聯絡我們。"};

// An error nothing else caught ended the game (app/LastResort.h); "{0}" is the reason.
inline constexpr BuiltInText kUnexpectedError{
    "游戏遇到意外错误，已停止。\n\n原因：{0}\n\n详情已写入日志。请重新运行游戏；如果再次出现，请联系我们。",
    "遊戲遇到意外錯誤，已停止。\n\n原因：{0}\n\n詳情已寫入日誌。請重新運行遊戲；如果再次出現，請聯絡我們。"};

// Starts that cannot go on, shown in a message box: "{0}" is the folder, "{1}" the reason. The
// words of every text shown in a box avoid 啟 and 檔: the box draws with the X server's own fonts,
// which often lack them.
inline constexpr BuiltInText kAlreadyRunning{
    "游戏已经在运行，不能同时运行两个。\n\n进度保存位置：{0}\n\n请切换到正在运行的游戏窗口。",
    "遊戲已經在執行，不能同時執行兩個。\n\n進度儲存位置：{0}\n\n請切換到正在執行的遊戲視窗。"};
inline constexpr BuiltInText kFolderNotWritable{
    "无法写入进度保存位置，游戏无法保存进度，因此没有运行。\n\n进度保存位置：{0}\n原因：{1}\n\n请确认这个位置可以写入，或用 --data-dir 指定另一个位置。",
    "無法寫入進度儲存位置，遊戲無法儲存進度，因此沒有執行。\n\n進度儲存位置：{0}\n原因：{1}\n\n請確認這個位置可以寫入，或用 --data-dir 指定另一個位置。"};
inline constexpr BuiltInText kDiskFull{
    "磁盘已满，游戏无法保存进度，因此没有运行。\n\n进度保存位置：{0}\n\n请先清理磁盘空间，再重新运行游戏。",
    "磁碟已滿，遊戲無法儲存進度，因此沒有執行。\n\n進度儲存位置：{0}\n\n請先清理磁碟空間，再重新運行遊戲。"};
inline constexpr BuiltInText kAssetsMissing{
    "找不到游戏资源，游戏无法运行。\n\n资源位置：{0}\n\n请重新安装游戏。",
    "找不到遊戲資源，遊戲無法執行。\n\n資源位置：{0}\n\n請重新安裝遊戲。"};
inline constexpr BuiltInText kNoDisplay{
    "找不到可用的显示器，游戏窗口无法显示。\n\n请在桌面环境中运行游戏（需要 X11 或 Wayland）。",
    "找不到可用的顯示器，遊戲視窗無法顯示。\n\n請在桌面環境中運行遊戲（需要 X11 或 Wayland）。"};

// The browser build: storage refused (private browsing, a full quota), and a second tab.
inline constexpr BuiltInText kProgressNotKept{"浏览器无法保存，本次进度不会保留", "瀏覽器無法儲存，本次進度不會保留"};
inline constexpr BuiltInText kOpenInOtherTab{"游戏已在另一个标签页中打开，请回到那个标签页继续。",
                                             "遊戲已在另一個標籤頁中開啟，請回到那個標籤頁繼續。"};

inline constexpr const BuiltInText* kBuiltInTexts[] = {&kGameName, &kDataFailure, &kUnexpectedError, &kProgressNotKept, &kOpenInOtherTab,
                                                      &kAlreadyRunning, &kFolderNotWritable, &kDiskFull, &kAssetsMissing, &kNoDisplay};

}  // namespace app
