// Where the picture is taken from, whether it is taken from inside a solid, and whether it shows the player.

#include <cmath>
#include <filesystem>
#include <memory>

#include "character/cameras/camera_3d.h"
#include "character/cameras/player_camera.h"
#include "character/player/player.h"
#include "character/player/player_input_manager.h"
#include "engine/render/cameras/camera.h"
#include "tools/drive/commands.h"
#include "tools/drive/picture_commands.h"
#include "tools/drive/player_commands.h"
#include "tools/drive/sight/camera_sight.h"
#include "tools/drive/sight/screen_cover.h"

namespace Drive {
namespace {

using Engine::Vec3;

/// Most of the body must be seen: two of its three points.
constexpr int LeastSeen = 2;
/// Metres from the eye to the player's body. Nearer, a part the size of the head covers half the picture's height,
/// and the body hides the way around it.
constexpr float LeastBodyDistance = 0.85F;
/// Seconds for which the player may be out of sight before it counts: a coin that spins across the line of sight, or
/// a post that the camera swings past, is gone before a player has lost track, and a camera that jumped to dodge it
/// would be worse. A view that stays blocked for longer is a fault.
constexpr double HiddenGrace = 0.25;
/// The most of the picture's height that the player's body may span for that long: nearer, the camera has come in to
/// the body rather than stand back, and the way ahead is hidden behind it.
constexpr float MostHeightShare = 0.4F;
/// Spells named in a failure; the count of the rest follows.
constexpr size_t SpellsNamed = 6;

/// Whether the gameplay camera has the screen while the player has control: only then must it show the player.
/// Intros, prizes, windows, deaths and scripted flights take the picture or the controls away on purpose.
bool IsInPlay(const Engine::Camera& camera, const MOSSGATE::StrideKit::Player* player) {
    const Engine::VirtualCamera* live = Engine::VirtualCamera::Live();
    if (!live || camera.IsBlending() || !player) return false;
    const auto* orbit = live->Object().Find<Cragspire::Camera3D>();
    // In first person the picture is the player's own view, with no body in it to show.
    if (orbit && orbit->cameraMode == Cragspire::Camera3D::CameraMode::FirstPerson) return false;
    const bool follows = (orbit && orbit->IsActiveAndEnabled() && Cragspire::Camera3D::CameraEnabled()) ||
                         live->Object().Find<MOSSGATE::StrideKit::PlayerCamera>() != nullptr;
    return follows && player->Object().IsActiveInHierarchy() && player->isAlive() && player->inputs &&
           player->inputs->IsActiveAndEnabled();
}

/// One frame as the check sees it.
struct CameraReport {
    Vec3 position{0};
    Vec3 forward{0};
    std::vector<Intrusion> inside;
    std::optional<PlayerSight> sight;  ///< Only while in play.
};

std::optional<CameraReport> LookAtCamera(Session& session, CameraSight& sight) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::View view = camera->ViewAt(session.Input().GetScreen().Size());
    const float nearClip = camera->lens.nearClip;
    CameraReport report{view.position, view.Forward(), sight.Intrusions(session.GetWorld(), view, nearClip), {}};
    const MOSSGATE::StrideKit::Player* player = FindPlayer(session);
    if (IsInPlay(*camera, player)) report.sight = sight.SightOf(session.GetWorld(), view, nearClip, player->Object());
    return report;
}

std::string Rounded(Vec3 position) {
    return RoundedVector(position).Dump();
}

void AddCameraState(Session& session, Engine::Json& state) {
    CameraSight sight;
    const std::optional<CameraReport> report = session.IsRunning() ? LookAtCamera(session, sight) : std::nullopt;
    if (!report) {
        state.Set("camera", nullptr);
        return;
    }
    Engine::Json::Array inside;
    for (const Intrusion& intrusion : report->inside) inside.emplace_back(intrusion.what);
    state.Set("camera",
              Engine::Json::Object{
                  {"position", RoundedVector(report->position)},
                  {"forward", RoundedVector(report->forward)},
                  {"inside", std::move(inside)},
                  {"player_seen", report->sight ? Engine::Json(report->sight->seen) : Engine::Json()},
                  // Past a few metres the distance is not measured, and JSON has no infinity.
                  {"player_distance", report->sight && std::isfinite(report->sight->bodyDistance)
                                          ? Engine::Json(report->sight->bodyDistance)
                                          : Engine::Json()},
                  {"player_share", report->sight ? Engine::Json(report->sight->heightShare) : Engine::Json()}});
}

/// The frames of one kind of fault: how many, the worst, and where each spell of them began.
struct FaultLog {
    int frames = 0;
    float worst = -1;
    std::string worstFrame;
    std::vector<std::string> spells;
    bool wasFaulty = false;

    /// `badness` ranks the frames; `what` says what went wrong in this one. Answers whether a spell begins.
    bool Note(bool isFaulty, float badness, const std::string& what, const std::string& when) {
        const bool begins = isFaulty && !wasFaulty;
        if (isFaulty) {
            ++frames;
            if (begins) spells.push_back(fmt::format("{}: {}", when, what));
            if (badness > worst) {
                worst = badness;
                worstFrame = fmt::format("{}: {}", when, what);
            }
        }
        wasFaulty = isFaulty;
        return begins;
    }

    std::string Spells() const {
        const size_t named = std::min(spells.size(), SpellsNamed);
        std::string text = fmt::format("{}", fmt::join(spells.begin(), spells.begin() + named, "; "));
        if (spells.size() > named) text += fmt::format("; and {} more", spells.size() - named);
        return text;
    }
};

/// What `camera watch` has seen since it was switched on.
struct Watch {
    int frames = 0;
    int playFrames = 0;
    int bodyFrames = 0;  ///< Frames in which another climber or a pet brushed the lens: told, but no fault.
    FaultLog inside;
    FaultLog hidden;
    FaultLog squeezed;
    std::optional<double> hiddenSince;    ///< When the player last went out of sight, while it is.
    std::optional<double> squeezedSince;  ///< When the body last came to span too much of the picture, while it does.
    float largestShare = 0;
    CameraSight sight;
    /// Its atlas points back at it, so it stays where it is when the watch starts afresh.
    std::unique_ptr<ScreenCover> cover = std::make_unique<ScreenCover>();
    std::optional<std::filesystem::path> shots;  ///< Where the first frame of each spell is saved, if anywhere.
};

/// Draws the frame, as the first of a spell, for a person to look at.
void SaveShot(Session& session, const Watch& watch, std::string_view kind, size_t spell) {
    if (!watch.shots || spell > SpellsNamed) return;
    std::filesystem::create_directories(*watch.shots);
    const double seconds = session.GetWorld().GetClock().Now();
    DrawFrame(session).SavePng(*watch.shots / fmt::format("{}-{:.2f}.png", kind, seconds));
}

/// Frames that nobody sees, or where the camera need not show the player, end a spell of a fault in play.
void EndSpells(Watch& watch) {
    watch.hidden.wasFaulty = watch.squeezed.wasFaulty = false;
    watch.hiddenSince.reset();
    watch.squeezedSince.reset();
}

/// Answers how long a fault has lasted, up to now, as of this frame.
double Lasted(bool isFaulty, std::optional<double>& since, double now) {
    if (!isFaulty) {
        since.reset();
        return 0;
    }
    if (!since) since = now;
    return now - *since;
}

void WatchShare(Session& session, Watch& watch, const PlayerSight& sight, const std::string& when) {
    watch.largestShare = std::max(watch.largestShare, sight.heightShare);
    const bool isSqueezed = sight.heightShare > MostHeightShare;
    const double lasted = Lasted(isSqueezed, watch.squeezedSince, session.GetWorld().GetClock().Now());
    const std::string what =
        fmt::format("the player's body spans {:.0f} % of the picture's height", sight.heightShare * 100);
    if (watch.squeezed.Note(isSqueezed && lasted >= HiddenGrace, sight.heightShare, what, when))
        SaveShot(session, watch, "squeezed", watch.squeezed.spells.size());
}

void WatchFrame(Session& session, Watch& watch) {
    // A loading screen, a fade or a transition's overlay may hide the picture while a scene changes or the player is
    // put back: what the camera sees then, nobody sees.
    if (watch.cover->IsCovered(session.GetWorld())) {
        EndSpells(watch);
        return;
    }
    std::optional<CameraReport> report = LookAtCamera(session, watch.sight);
    if (!report) return;
    ++watch.frames;
    const std::string when = fmt::format("{:.2f} s in {} at {}", session.GetWorld().GetClock().Now(),
                                         session.GetWorld().SceneName(), Rounded(report->position));

    if (std::ranges::any_of(report->inside, &Intrusion::isOtherBody)) ++watch.bodyFrames;
    std::erase_if(report->inside, [](const Intrusion& intrusion) { return intrusion.isOtherBody; });
    const auto deepest = std::ranges::max_element(report->inside, {}, &Intrusion::depth);
    const bool isInside = deepest != report->inside.end();
    if (watch.inside.Note(isInside, isInside ? deepest->depth : 0,
                          isInside ? fmt::format("{:.3f} m into {}", deepest->depth, deepest->what) : "", when))
        SaveShot(session, watch, "inside", watch.inside.spells.size());

    if (!report->sight) {
        EndSpells(watch);
        return;
    }
    ++watch.playFrames;
    const PlayerSight& sight = *report->sight;
    const bool fillsView = sight.bodyDistance < LeastBodyDistance;
    const std::string what =
        fillsView ? fmt::format("the player's body fills the view, {:.2f} m from the eye", sight.bodyDistance)
                  : fmt::format("{} of {} points of the player seen, the first hidden by {}", sight.seen, sight.points,
                                sight.hiddenBy);
    const float badness = static_cast<float>(sight.points - sight.seen) + (fillsView ? 1 - sight.bodyDistance : 0);
    const bool isOutOfSight = sight.seen < LeastSeen || fillsView;
    const double lasted = Lasted(isOutOfSight, watch.hiddenSince, session.GetWorld().GetClock().Now());
    if (watch.hidden.Note(isOutOfSight && lasted >= HiddenGrace, badness, what, when))
        SaveShot(session, watch, "hidden", watch.hidden.spells.size());
    WatchShare(session, watch, sight, when);
}

/// A camera that comes in to the body is a fault only where `failsSqueezed`: where only a moving part, such as a press,
/// hides the player from farther back, the camera waits near behind it on purpose.
void EndWatch(Call call, const Watch& watch, bool failsSqueezed) {
    call.session.afterFrame = nullptr;
    call.answer.Set("frames", watch.frames);
    call.answer.Set("inside_frames", watch.inside.frames);
    call.answer.Set("play_frames", watch.playFrames);
    call.answer.Set("hidden_frames", watch.hidden.frames);
    call.answer.Set("body_frames", watch.bodyFrames);
    call.answer.Set("squeezed_frames", watch.squeezed.frames);
    call.answer.Set("largest_share", std::round(watch.largestShare * 1000) / 1000);
    if (watch.inside.frames > 0) call.answer.Set("deepest", watch.inside.worstFrame);
    if (watch.hidden.frames > 0) call.answer.Set("most_hidden", watch.hidden.worstFrame);
    if (watch.squeezed.frames > 0) call.answer.Set("most_squeezed", watch.squeezed.worstFrame);
    if (watch.frames == 0) throw std::runtime_error("the camera watch saw no frame");
    std::vector<std::string> faults;
    if (watch.inside.frames > 0) {
        faults.push_back(fmt::format("the near plane was inside a solid in {} of {} frames, deepest at {}; from {}",
                                     watch.inside.frames, watch.frames, watch.inside.worstFrame,
                                     watch.inside.Spells()));
    }
    if (watch.hidden.frames > 0) {
        faults.push_back(fmt::format("the player was out of sight in {} of {} frames of play, worst at {}; from {}",
                                     watch.hidden.frames, watch.playFrames, watch.hidden.worstFrame,
                                     watch.hidden.Spells()));
    }
    if (failsSqueezed && watch.squeezed.frames > 0) {
        faults.push_back(
            fmt::format("the camera came in to the player in {} of {} frames of play, nearest at {}; from {}",
                        watch.squeezed.frames, watch.playFrames, watch.squeezed.worstFrame, watch.squeezed.Spells()));
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, ". ")));
}

}  // namespace

void AddCameraCommands(CommandTable& table) {
    table.AddState(AddCameraState);
    auto watch = std::make_shared<Watch>();
    table.Add("camera watch", [watch](Call call) {
        if (call.arguments.Accept("on")) {
            *watch = {};
            if (call.arguments.Accept("shots")) watch->shots = std::filesystem::absolute(call.arguments.Word());
            call.arguments.ExpectEnd();
            call.session.afterFrame = [&session = call.session, watch] { WatchFrame(session, *watch); };
            return;
        }
        if (!call.arguments.Accept("off")) throw std::runtime_error("camera watch takes on or off");
        const bool failsSqueezed = call.arguments.Accept("squeezed");
        call.arguments.ExpectEnd();
        EndWatch(call, *watch, failsSqueezed);
    });
}

}  // namespace Drive
