// Costs of the chat: opening a long talk (building its bubbles), and one reply on a long
// record with every save it makes, next to plain writes of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Canvas.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Layout.h"
#include "framework/records/ILocalData.h"
#include "framework/core/IManagerBase.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"
#include "tests/support/TestWorld.h"
#include "framework/views/ViewMgr.h"
#include "framework/records/CacheUtils.h"
#include "game/config/RoleState.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatView.h"
#include "game/ui/GameComponents.h"

namespace {

// Role 3, talk 1: a line that needs no reply and a question, alternating; no final question
// within reach, so every reply is an ordinary one.
GameData benchConfig() {
    RoleCfgData r;
    r.id = "3";
    r.name = "华贵妃";
    r.res_id = "3";
    TalkContent t;
    t.talk_id = 1;
    t.all_score = 100;
    t.pass_score = 20;
    t.end_index = 1000000;
    TalkList say;
    say.talk = "今日御花园的牡丹开得正好，妹妹可曾去看过？";
    say.nextReplyTime = 5;
    TalkList ask;
    ask.talk = "妹妹觉得本宫这身衣裳如何？";
    ask.choose_list = {ChooseList{"娘娘风华绝代，无人能及。", 10, 0}, ChooseList{"还算好看。", 5, 0}, ChooseList{"有些俗气。", -5, 0}};
    t.talk_list = {say, ask};
    r.role_talk_list.push_back(t);
    GameData g;
    g.RoleCfgData.push_back(r);
    return g;
}

class ChatWorld {
public:
    explicit ChatWorld(int records) : _world(testworld::withViews()) {
        for (const char* n : {"ChatView", "chat/RoleBubble", "chat/PlayerBubble", "chat/SystemBubble"}) _world.copyTemplate(n);
        eng::installLayout();
        registerGameComponents();
        _ui = _world.uiRoot;
        // The game's root: a canvas scaled to the 750 x 1334 design.
        _ui->addComponent<eng::Canvas>();
        _ui->addComponent<eng::CanvasScaler>();
        eng::World::get().fitRootCanvases();
        DataMgr::Create()->setRecords(benchConfig(), TextStringData{}, MapTaskGameData{});
        _save = UserSaveUtil::Create();
        _save->InitSaveLocalData();
        fw::ViewMgr::Create()->init(_ui, nullptr, nullptr, VIEWCF());
        UserData& u = *_save->GetUserData();
        u.GetData().gold = 1 << 30;
        u.CreateRoleById(3, 1);
        TalkListData* talk = u.GetTalkById(3, 1);
        for (int i = 1; i < records; ++i) {
            TalkRecordData r;
            r.Index = i % 2;
            r.Choose = r.Index == 1 ? 0 : -1;
            r.RoleTime = "18:00";
            r.PlayerTime = r.Index == 1 ? "18:01" : "0";
            talk->TalkRecord.push_back(r);
        }
        // The last delivered line is a question waiting for the player.
        talk->TalkRecord.back().Index = 1;
        talk->TalkRecord.back().Choose = -1;
        u.GetCharaById(3)->State = RoleState::STATE_WAIT;
        u.SaveData();
    }
    UserData& user() { return *_save->GetUserData(); }
    // As at a fresh launch: the store is opened again, so the next save starts its log anew.
    void reopenStore() {
        _world.settings->close();
        _world.settings->open((_world.dir / "data").string());
    }

private:
    testworld::TestWorld _world;
    eng::Node* _ui = nullptr;
    UserSaveUtil* _save = nullptr;
};

// Opening the chat of a talk with 300 delivered lines (and 150 replies): from the request to
// the screen with every bubble built and laid out.
void BM_OpenChatWith300Lines(benchmark::State& state) {
    ChatWorld world(300);
    auto* vm = fw::ViewMgr::Instance();
    std::size_t bubbles = 0;
    for (auto _ : state) {
        vm->OpenView(VID::ChatView, VID::UINone, fw::Args{3, 1});
        ChatView* v = nullptr;
        for (int i = 0; i < 100 && !(v && v->isOpened()); ++i) {
            eng::Engine::frame(1.0f / 60);
            v = dynamic_cast<ChatView*>(vm->openView(VID::ChatView));
        }
        if (!v) {
            state.SkipWithError("the chat did not open");
            break;
        }
        bubbles = static_cast<std::size_t>(v->content()->childCount());
        state.PauseTiming();
        v->CloseView();
        eng::Engine::frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["bubbles"] = static_cast<double>(bubbles);
}
BENCHMARK(BM_OpenChatWith300Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident size of this process in MiB (Linux).
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes this process has handed to write() so far (/proc/self/io "wchar"): the log's pages and
// what checkpoints copy into the store's main file.
double bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string name;
    double value = 0;
    while (io >> name >> value)
        if (name == "wchar:") return value;
    return 0;
}

// Opens the chat of the bench talk and lets it settle (the scroll to the end is done).
ChatView* openSettledChat() {
    auto* vm = fw::ViewMgr::Instance();
    vm->OpenView(VID::ChatView, VID::UINone, fw::Args{3, 1});
    ChatView* v = nullptr;
    for (int i = 0; i < 100 && !(v && v->isOpened()); ++i) {
        eng::Engine::frame(1.0f / 60);
        v = dynamic_cast<ChatView*>(vm->openView(VID::ChatView));
    }
    for (int i = 0; v && i < 60; ++i) eng::Engine::frame(1.0f / 60);
    return v;
}

// One frame of the open chat screen (updates, tweens, layout; headless, nothing drawn) with a
// talk of 15, 300 and 5,000 delivered lines.
void BM_ChatFrame(benchmark::State& state) {
    ChatWorld world(static_cast<int>(state.range(0)));
    ChatView* v = openSettledChat();
    if (!v) {
        state.SkipWithError("the chat did not open");
        return;
    }
    for (auto _ : state) eng::Engine::frame(1.0f / 60);
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["bubbles_built"] = static_cast<double>(v->content()->childCount());
    state.counters["resident_MiB"] = residentMiB();
}
BENCHMARK(BM_ChatFrame)->Arg(15)->Arg(300)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The headless game running an hour of game time (216,000 frames of 1/60 s) with the chat of
// 5,000 lines open; the counter says how many times faster than real time that ran.
void BM_HourWithTheLongChatOpen(benchmark::State& state) {
    ChatWorld world(5000);
    if (!openSettledChat()) {
        state.SkipWithError("the chat did not open");
        return;
    }
    constexpr int kFrames = 3600 * 60;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) eng::Engine::frame(1.0f / 60);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
    }
    state.counters["times_real_time"] = 3600.0 / seconds;
}
BENCHMARK(BM_HourWithTheLongChatOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// One ordinary reply on a record of 5,000 delivered lines: the two gold pieces and the reply,
// stored in one save.
void BM_ReplyOn5000Lines(benchmark::State& state) {
    ChatWorld world(5000);
    world.reopenStore();
    UserData& u = world.user();
    const long savesBefore = fw::LocalDataStore::recordWrites();
    const double writtenBefore = bytesWritten();
    for (auto _ : state) {
        u.ChatReplyRecord(3, 1, 1, 0);
        state.PauseTiming();
        TalkRecordData& last = u.GetTalkById(3, 1)->TalkRecord.back();
        last.Choose = -1;
        u.GetCharaById(3)->State = RoleState::STATE_WAIT;
        state.ResumeTiming();
    }
    state.counters["record_bytes"] = static_cast<double>(rec::writeText(u.GetData()).size());
    state.counters["written_per_reply"] = (bytesWritten() - writtenBefore) / static_cast<double>(state.iterations());
    state.counters["saves_per_reply"] =
        static_cast<double>(fw::LocalDataStore::recordWrites() - savesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReplyOn5000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

// One line arriving on a record of 5,000 delivered lines with its chat open: the record's tick
// and the screen's reaction, counting the saves.
void BM_ArrivingLineOn5000Lines(benchmark::State& state) {
    ChatWorld world(5000);
    ChatView* v = openSettledChat();
    if (!v) {
        state.SkipWithError("the chat did not open");
        return;
    }
    UserData& u = world.user();
    long saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The role is due: the next tick delivers a line.
        RoleData* role = u.GetCharaById(3);
        role->State = RoleState::reply;
        role->NextTime = 0;
        const long before = fw::LocalDataStore::recordWrites();
        state.ResumeTiming();
        u.updateTalkRecord();
        eng::Engine::frame(1.0f / 60);
        state.PauseTiming();
        saves += fw::LocalDataStore::recordWrites() - before;
        // Keep the record at 5,000 lines.
        u.GetTalkById(3, 1)->TalkRecord.pop_back();
        state.ResumeTiming();
    }
    state.counters["saves_per_line"] = static_cast<double>(saves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ArrivingLineOn5000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same record text written to a plain file and synced, once per reply as the
// reply saves once.
void BM_WriteAndSyncOfTheRecordBytes(benchmark::State& state) {
    ChatWorld world(5000);
    const std::string text = rec::writeText(world.user().GetData());
    const std::string path = (std::filesystem::temp_directory_path() / "palace-chat-bench.bin").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        if (fd >= 0) ::close(fd);
    }
    std::filesystem::remove(path);
    state.counters["record_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteAndSyncOfTheRecordBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {
// What one save costs before it reaches the store: the record as JSON text.
void BM_RecordTextOf5000Lines(benchmark::State& state) {
    ChatWorld world(5000);
    for (auto _ : state) benchmark::DoNotOptimize(rec::writeText(world.user().GetData()));
}
BENCHMARK(BM_RecordTextOf5000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
