/*
 * Draws events from one seeded generator, feeds them to a game session through the driver and
 * records what breaks. Play repeats PlayOne, which picks a kind by weight, performs it with Do and
 * then runs Check; faults gather in faults_ together with the latest notes from history_. StartRun
 * and EndRun replace the session on the same data folder, while the generator, the calendar time
 * and the sprites carry over. Since the choices share one generator, adding, removing or
 * reordering a draw changes what follows for a given seed.
 */
#include "fuzz/random_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/items.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/pointer_events.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_management_system.h"

namespace fuzz {

namespace {

// How often each kind of event is played, out of the sum. Touches on things that take them lead;
// the rest shake the game loose.
struct Weighted {
    int weight;
    const char* name;
};
// Entries stand in the order of RandomPlayer::Kind, because Pick turns an index here into a Kind
// and PlayOne looks up the name by Kind. The weights add up to 98, so tap-target comes about 47
// times in 100.
constexpr Weighted kWeights[] = {
    {46, "tap-target"}, {10, "tap-anywhere"}, {4, "double-tap"}, {9, "drag"},       {5, "pinch"},
    {2, "tilt"},        {1, "shake"},         {3, "back"},       {2, "background"}, {12, "wait"},
    {2, "jump"},        {1, "restart"},       {1, "enter"},
};

// The screens a run starts on, drawn for each restart: the layout's own, a short one and a tall one.
constexpr glm::ivec2 kScreens[] = {{720, 1280}, {768, 1024}, {1080, 2340}};
constexpr const char* kLanguages[] = {"zh", "en", "es"};

// Frames a start may take to show its first scene.
constexpr int kStartFrames = 900;
// Events kept to tell how a fault came about.
constexpr std::size_t kHistory = 40;
// Seconds the probe waits after each try for the screen to change.
constexpr double kProbeWait = 1.5;
// Things the probe tries on a stuck screen, at most.
constexpr std::size_t kProbeTargets = 40;

// Panels and pages open over a scene, named by their object: whatever is called a panel or a page.
bool IsPanel(const std::string& name) {
    return name.ends_with("Panel") || name.ends_with("Page");
}

bool TakesTouches(const engine::Object& o) {
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (c->As<const engine::input::PointerClickHandler>() || c->As<const engine::input::PointerDownHandler>() ||
            c->As<const engine::input::BeginDragHandler>() || c->As<const engine::input::DragHandler>())
            return true;
    }
    return false;
}

// Visits a parent before its children and skips the whole subtree under an inactive object. The
// visitor must not add or remove children, since the loop is running over that list.
template <class Visit>
void Walk(engine::Object& o, const Visit& visit) {
    if (!o.activeInHierarchy()) return;
    visit(o);
    for (const auto& c : o.children()) Walk(*c, visit);
}

}  // namespace

// The seed is read from options_, because the parameter has been moved from by then. This relies
// on options_ being declared before random_ in the class.
RandomPlayer::RandomPlayer(PlayerOptions options) : options_(std::move(options)), random_(options_.seed) {
    // A fixed start on the calendar, so that sign-in and cooldowns replay with the seed.
    engine::LocalTime start;
    engine::Calendar::Parse("2030-01-31T09:00:00+08:00", start);
    now_ = start;
    StartRun();
}

RandomPlayer::~RandomPlayer() {
    EndRun();
}

// Draws screen, language and session seed in that order, then steps frames until a scene shows,
// the session reports a failure or kStartFrames run out. After an exception session_ is null, and
// the next PlayOne tries again.
void RandomPlayer::StartRun() {
    app::SessionOptions o;
    o.paths = options_.paths;
    o.screen = kScreens[random_.Range(0, static_cast<int>(std::size(kScreens)))];
    o.language = kLanguages[random_.Range(0, static_cast<int>(std::size(kLanguages)))];
    // Setting the lowest bit keeps the seed from being 0: a draw of 6 becomes 7, and 7 stays 7.
    o.seed = random_.engine()() | 1;
    o.now = now_;
    o.silent = true;
    o.sprites = sprites_;
    Note(fmt::format("start {}x{} {} seed {}", o.screen.x, o.screen.y, o.language, o.seed));
    // Errors left from before are dropped here, so that they are not put down to this start.
    engine::log::TakeErrors();
    try {
        session_ = std::make_unique<app::Session>(o);
        driver_ = std::make_unique<engine::driver::Driver>(session_->runtime());
        session_->Start();
        for (int i = 0; i < kStartFrames && session_->sceneName().empty() && !session_->failure(); ++i)
            driver_->Frames(1);
    } catch (const std::exception& e) {
        // The fault is added before EndRun, because AddFault reads the screen from the session if
        // there is one.
        AddFault("start", e.what());
        EndRun();
        return;
    }
    sprites_ = session_->options().sprites;
    // A failure can end the loop above before a scene shows, so it is tested first and its own
    // message is kept.
    if (session_->failure())
        AddFault("start", *session_->failure());
    else if (session_->sceneName().empty())
        AddFault("start", "no scene after the start");
    // Filled by the first run that gets this far, then kept. Enter draws from it and UnseenScenes
    // compares against it.
    if (allScenes_.empty())
        for (const auto& [name, scene] : framework::SceneManagementSystem::Of(session_->runtime()).sceneDic)
            allScenes_.push_back(name);
    screen_ = Screen();
    same_screen_ = 0;
    for (const auto& e : engine::log::TakeErrors()) AddFault("error", e);
}

// Reads the time and the frame count while the session still exists, then drops the driver before
// the session whose runtime it was built on. A second call finds no session and adds nothing.
void RandomPlayer::EndRun() {
    if (session_) {
        now_ = session_->runtime().now();
        game_seconds_ += session_->runtime().time().frame * engine::driver::Driver::kFrame;
    }
    driver_.reset();
    session_.reset();
}

// The limit is tested before each event, but one event can add several faults: with 9 found and a
// limit of 10, an event that logs 3 errors leaves 12. event_ goes up after PlayOne, so notes and
// faults carry the 0-based number of the event that made them.
bool RandomPlayer::Play(long events) {
    for (long i = 0; i < events && static_cast<int>(faults_.size()) < options_.maxFaults; ++i) {
        PlayOne();
        ++event_;
    }
    return static_cast<int>(faults_.size()) < options_.maxFaults;
}

void RandomPlayer::PlayOne() {
    // This restart uses up one event. If the game cannot start at all, each try adds a start
    // fault, so play ends at maxFaults.
    if (!session_ || session_->exitRequested()) {
        // The game closed itself (the back key on a home) or could not start: start it again.
        EndRun();
        ++restarts_;
        StartRun();
        return;
    }
    const Kind kind = Pick();
    coverage_.events.insert(kWeights[static_cast<int>(kind)].name);
    // Kept so that the frame test below can tell a restart inside Do from a clock that stands
    // still.
    const int run = restarts_;
    last_frame_ = session_->runtime().time().frame;
    try {
        Do(kind);
    } catch (const std::exception& e) {
        AddFault("crash", e.what());
        EndRun();
        return;
    }
    // A restart whose start threw leaves no session to check, and its fault is already recorded.
    if (!session_) return;
    // A restart starts the count of frames again.
    if (restarts_ == run && session_->runtime().time().frame <= last_frame_)
        AddFault("frame", fmt::format("the frame stands at {}", last_frame_));
    Check();
}

// Draws r from 0 to 97 and walks the table, taking off each weight it passes. For r = 50,
// tap-target takes off 46 and leaves 4, which is below 10, so the result is TapAnywhere.
RandomPlayer::Kind RandomPlayer::Pick() {
    int sum = 0;
    for (const auto& w : kWeights) sum += w.weight;
    int r = random_.Range(0, sum);
    for (int i = 0; i < static_cast<int>(std::size(kWeights)); ++i) {
        if (r < kWeights[i].weight) return static_cast<Kind>(i);
        r -= kWeights[i].weight;
    }
    return Kind::Wait;
}

// Use the pointers before the game runs another frame, which may destroy objects; the callers turn
// them into Targets straight away.
std::vector<engine::Object*> RandomPlayer::Touchables() {
    std::vector<engine::Object*> out;
    for (const auto& top : session_->runtime().root().children())
        Walk(*top, [&](engine::Object& o) {
            if (TakesTouches(o)) out.push_back(&o);
        });
    return out;
}

std::optional<RandomPlayer::Target> RandomPlayer::TargetOf(engine::Object& o) {
    try {
        return Target{o.path(), driver_->HitPoint(o)};
    } catch (const std::exception&) {
        return std::nullopt;  // covered, off the screen or not drawn: not a target now
    }
}

// Searches every touchable object, where AnyTarget stops at the first hit. A Target holds its path
// and point by value, so Probe can go on using the list after frames that destroy the objects.
std::vector<RandomPlayer::Target> RandomPlayer::Targets() {
    std::vector<Target> out;
    engine::input::EventDispatcher::HeldTargets held(engine::input::EventDispatcher::Of(session_->runtime()));
    for (engine::Object* o : Touchables())
        if (auto t = TargetOf(*o)) out.push_back(std::move(*t));
    return out;
}

// Finding where a touch lands is the costly part of a tap, so only the objects tried are searched: in a
// random order, the first one that can be touched is a fair draw among all that can.
std::optional<RandomPlayer::Target> RandomPlayer::AnyTarget() {
    auto objects = Touchables();
    engine::input::EventDispatcher::HeldTargets held(engine::input::EventDispatcher::Of(session_->runtime()));
    for (std::size_t n = objects.size(); n > 0; --n) {
        // Swaps a random untried object to the end of the shrinking range, so none is tried twice.
        // With 5 objects the first draw is from 0 to 4; if that one cannot be touched it stays at
        // index 4 and the next draw is from 0 to 3.
        std::swap(objects[random_.Range(0, static_cast<int>(n))], objects[n - 1]);
        if (auto t = TargetOf(*objects[n - 1])) return t;
    }
    return std::nullopt;
}

// A screen 720 wide gives x from 0 to 719, so rounding in the callers cannot push the point off
// the edge. The braces also fix the order of the two draws, x before y.
glm::vec2 RandomPlayer::AnyPoint() {
    glm::vec2 s = session_->runtime().screen();
    return {random_.Range(0.f, s.x - 1), random_.Range(0.f, s.y - 1)};
}

void RandomPlayer::Frames(int n) {
    driver_->Frames(n);
}

// Takes the event's details from random_ and notes them before the game sees the event, so the
// history names it even when it throws.
void RandomPlayer::Do(Kind kind) {
    auto& d = *driver_;
    auto& rt = session_->runtime();
    switch (kind) {
        case Kind::TapTarget: {
            auto t = AnyTarget();
            // The history then shows a plain tap, while coverage_ has counted tap-target, the kind
            // that was picked.
            if (!t) return Do(Kind::TapAnywhere);
            Note(fmt::format("tap {} {} ({})", t->at.x, t->at.y, t->path));
            d.Tap(t->at);
            Frames(random_.Range(1, 30));
            break;
        }
        case Kind::TapAnywhere: {
            auto p = glm::round(AnyPoint());
            Note(fmt::format("tap {} {}", p.x, p.y));
            d.Tap(p);
            Frames(random_.Range(1, 20));
            break;
        }
        case Kind::DoubleTap: {
            std::optional<Target> t;
            // About seven in ten aim at a target; the rest, and those that find none, go to a
            // random point.
            if (random_.Value() >= 0.3f) t = AnyTarget();
            const glm::vec2 p = t ? t->at : glm::round(AnyPoint());
            Note(fmt::format("double-tap {} {}", p.x, p.y));
            for (int i = 0; i < 2; ++i) {
                d.Down(0, p);
                Frames(1);
                d.Up(0);
                Frames(random_.Range(1, 5));
            }
            Frames(10);
            break;
        }
        case Kind::Drag: {
            glm::vec2 from = glm::round(AnyPoint()), to = glm::round(AnyPoint());
            const int steps = random_.Range(3, 20);
            Note(fmt::format("drag {} {} -> {} {} in {}", from.x, from.y, to.x, to.y, steps));
            d.Down(0, from);
            Frames(1);
            for (int i = 1; i <= steps; ++i) {
                // The cast keeps i / steps from being a whole-number division, which would hold
                // the finger at the start until the last step.
                d.Move(0, glm::round(glm::mix(from, to, static_cast<float>(i) / steps)));
                Frames(1);
            }
            d.Up(0);
            Frames(random_.Range(1, 30));
            break;
        }
        case Kind::Pinch: {
            glm::vec2 c = glm::round(AnyPoint());
            const float from = random_.Range(20.f, 300.f), to = random_.Range(20.f, 300.f);
            // Half a turn covers every direction, as the two fingers sit on opposite sides of c.
            const float angle = random_.Range(0.f, 3.1416f);
            const glm::vec2 dir{std::cos(angle), std::sin(angle)};
            const int steps = random_.Range(3, 15);
            Note(fmt::format("pinch at {} {} from {:.0f} to {:.0f}", c.x, c.y, from, to));
            d.Down(0, glm::round(c + dir * from));
            d.Down(1, glm::round(c - dir * from));
            Frames(1);
            for (int i = 1; i <= steps; ++i) {
                // r is the distance of each finger from c, so the fingers are 2 * r apart. From
                // 100 to 200 in 4 steps it goes 125, 150, 175, 200. The points are not clamped, so
                // a finger can be off the screen.
                const float r = from + (to - from) * i / steps;
                d.Move(0, glm::round(c + dir * r));
                d.Move(1, glm::round(c - dir * r));
                Frames(1);
            }
            // Fingers lift in either order.
            const int first = random_.Range(0, 2);
            d.Up(first);
            // This can be 0 frames, and then both fingers lift with no frame between.
            Frames(random_.Range(0, 3));
            d.Up(1 - first);
            Frames(random_.Range(1, 20));
            break;
        }
        case Kind::Tilt: {
            glm::vec3 g{random_.Range(-1.f, 1.f), random_.Range(-1.f, 1.f), -1};
            Note(fmt::format("tilt {:.2f} {:.2f}", g.x, g.y));
            d.Tilt(g);
            Frames(random_.Range(10, 90));
            // Puts the phone back at rest, so the tilt does not carry over into later events.
            d.Tilt({0, 0, -1});
            Frames(1);
            break;
        }
        case Kind::Shake: {
            Note("shake");
            for (int i = 0; i < 8; ++i) {
                d.Tilt({i % 2 ? 2.5f : -2.5f, random_.Range(-1.f, 1.f), -1});
                Frames(2);
            }
            d.Tilt({0, 0, -1});
            Frames(10);
            break;
        }
        case Kind::Back:
            Note("back");
            d.Back();
            Frames(random_.Range(1, 30));
            break;
        case Kind::Background:
            Note("background");
            d.Background();
            Frames(random_.Range(1, 10));
            break;
        case Kind::Wait: {
            // Mostly short pauses; now and then long enough for clocks, offers and idle prompts.
            const double s = random_.Value() < 0.85f ? random_.Range(0.1f, 3.f) : random_.Range(5.f, 20.f);
            Note(fmt::format("wait {:.1f}", s));
            d.Wait(s);
            break;
        }
        case Kind::Jump: {
            // Forwards by minutes to days (sign-in, cooldowns), now and then backwards.
            static constexpr long long kSpans[] = {60, 3600, 6 * 3600, 24 * 3600, 3 * 24 * 3600};
            long long by = kSpans[random_.Range(0, static_cast<int>(std::size(kSpans)))];
            by = static_cast<long long>(by * random_.Range(0.2f, 1.5f));
            if (random_.Value() < 0.15f) by = -by;
            Note(fmt::format("jump {} s", by));
            rt.calendar().Jump(std::chrono::seconds(by));
            Frames(random_.Range(1, 30));
            break;
        }
        case Kind::Enter: {
            // Most levels open only after the ones before them are finished, which random touches seldom
            // do: go straight in, as a level cell does, so that every scene gets played.
            if (allScenes_.empty()) return Do(Kind::Wait);
            const std::string& scene = allScenes_[random_.Range(0, static_cast<int>(allScenes_.size()))];
            Note("enter " + scene);
            if (auto title = data::FindTitleOfScene(rt, scene))
                title->EnterLevel();
            else
                framework::SceneManagementSystem::EnterScene(rt, scene);
            Frames(random_.Range(30, 120));
            break;
        }
        case Kind::Restart:
            Note("restart");
            // d and rt refer to objects that EndRun destroys, so nothing after this line may use
            // them.
            EndRun();
            ++restarts_;
            StartRun();
            break;
    }
}

void RandomPlayer::Note(std::string line) {
    history_.push_back(fmt::format("{}: {}", event_, std::move(line)));
    if (history_.size() > kHistory) history_.pop_front();
}

std::vector<std::string> RandomPlayer::Panels() {
    std::vector<std::string> panels;
    for (const auto& top : session_->runtime().root().children())
        Walk(*top, [&](engine::Object& o) {
            if (IsPanel(o.name())) panels.push_back(o.name());
        });
    // Sorted so that the same open panels give the same screen text whatever their place in the
    // tree. Repeated names stay, so a second panel of the same name counts as a change.
    std::sort(panels.begin(), panels.end());
    return panels;
}

// A scene Home with ShopPanel open gives Home|ShopPanel.
std::string RandomPlayer::Screen(const std::vector<std::string>& panels) {
    std::string s = session_->sceneName();
    for (const auto& p : panels) s += "|" + p;
    return s;
}

std::string RandomPlayer::Screen() {
    return Screen(Panels());
}

void RandomPlayer::Check() {
    auto& rt = session_->runtime();
    for (const auto& e : engine::log::TakeErrors()) AddFault("error", e);

    auto& save = data::SaveHandler::Of(rt);
    if (save.loaded()) {
        auto& stats = data::StatsManager::Of(rt);
        for (auto type : {data::ItemType::Key, data::ItemType::Timer, data::ItemType::Hammer, data::ItemType::FindHint,
                          data::ItemType::BigBox}) {
            int n = 0;
            try {
                n = stats.GetItemCount(type);
            } catch (const std::exception& e) {
                // A type that cannot be read is a fault of its own, and the remaining types are
                // still checked.
                AddFault("count", fmt::format("{} cannot be read: {}", data::NameOf(type), e.what()));
                continue;
            }
            if (n < 0) AddFault("count", fmt::format("{} count is {}", data::NameOf(type), n));
        }
    }

    const auto panels = Panels();
    coverage_.scenes.insert(session_->sceneName());
    coverage_.panels.insert(panels.begin(), panels.end());
    if (!probing_) CheckStuck(Screen(panels));
}

void RandomPlayer::CheckStuck(const std::string& now) {
    if (now != screen_) {
        screen_ = now;
        same_screen_ = 0;
        return;
    }
    // With stuckEvents at 400, the 400th event in a row without a change starts the probe. The
    // count is then cleared, so a screen that stays stuck is probed again only after 400 more.
    if (++same_screen_ < options_.stuckEvents) return;
    same_screen_ = 0;
    probing_ = true;
    const bool left = Probe();
    probing_ = false;
    if (!left && session_) AddFault("stuck", "neither the back key nor any touch changes the screen " + screen_);
    if (session_) screen_ = Screen();
}

// Tries the back key, then each thing that takes touches, until the screen changes.
bool RandomPlayer::Probe() {
    const std::string before = Screen();
    // Takes the logged errors after each try, so that the step which caused them is the last line
    // of the fault's history. A game that closed itself counts as a way out.
    auto changed = [&] {
        if (!session_) return true;
        for (const auto& e : engine::log::TakeErrors()) AddFault("error", e);
        return session_->exitRequested() || Screen() != before;
    };
    Note("probe: back");
    driver_->Back();
    driver_->Wait(kProbeWait);
    if (changed()) return true;
    auto targets = Targets();
    for (std::size_t i = 0; i < targets.size() && i < kProbeTargets; ++i) {
        Note(fmt::format("probe: tap {} {} ({})", targets[i].at.x, targets[i].at.y, targets[i].path));
        driver_->Tap(targets[i].at);
        driver_->Wait(kProbeWait);
        if (changed()) return true;
    }
    return false;
}

void RandomPlayer::AddFault(std::string check, std::string what) {
    Fault f;
    f.event = event_;
    f.check = std::move(check);
    f.what = std::move(what);
    f.scene = session_ ? Screen() : std::string("(not running)");
    for (const auto& h : history_) f.history += h + "\n";
    faults_.push_back(std::move(f));
}

// Empty if no run got far enough to fill allScenes_.
std::vector<std::string> RandomPlayer::UnseenScenes() const {
    std::vector<std::string> out;
    for (const auto& s : allScenes_)
        if (!coverage_.scenes.contains(s)) out.push_back(s);
    return out;
}

std::string RandomPlayer::Report() const {
    std::ostringstream out;
    auto list = [&](const char* title, const auto& items) {
        out << title << " (" << items.size() << "):";
        for (const auto& s : items) out << " " << s;
        out << "\n";
    };
    out << fmt::format("seed {}: {} events, {} restarts, {:.0f} game seconds, {} faults\n", options_.seed, event_,
                       restarts_, game_seconds_, faults_.size());
    list("scenes seen", coverage_.scenes);
    list("scenes never seen", UnseenScenes());
    list("panels seen", coverage_.panels);
    list("events played", coverage_.events);
    for (const auto& f : faults_) out << "\n" << Describe(f);
    return out.str();
}

std::string Describe(const Fault& f) {
    return fmt::format("FAULT after event {} [{}] on {}:\n  {}\nled there by:\n{}", f.event, f.check, f.scene, f.what,
                       f.history);
}

}  // namespace fuzz
