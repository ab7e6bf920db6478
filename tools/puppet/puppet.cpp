/*
 * Runs the app's player with recording services in place of the outside world and answers commands
 * about it. Each line is parsed into a command, and the visitor picks the overload for its type.
 * Pointer and key commands go to the ads first and then to the player; the other commands move the
 * clock or read the state. Time passes in the player only through the wait command, which also
 * lets pending loads finish. The constructor builds the ads, the player and the launcher in an
 * order that their dependencies fix.
 */
#include "puppet/puppet.h"

#include "host/web_game_ads.h"
#include "launcher/launcher.h"

#include <cmath>
#include <deque>

namespace puppet {
namespace {

using runtime::DisplayObject;

/// The first object of that name below `from`, level by level.
DisplayObject* breadthFirst(const DisplayObject& from, const std::string& name) {
    // A queue makes the search go level by level, so a near object wins over a deeper one of the
    // same name, and among siblings the earlier child wins. The starting object itself is not
    // compared.
    std::deque<const DisplayObject*> waiting{&from};
    while (!waiting.empty()) {
        const DisplayObject* object = waiting.front();
        waiting.pop_front();
        for (const auto& child : object->children()) {
            if (child->name() == name)
                return child.get();
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

// An object counts as within itself. A null ancestor gives false, since the loop ends before
// comparing with it.
bool within(const DisplayObject& object, const DisplayObject* ancestor) {
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent())
        if (at == ancestor)
            return true;
    return false;
}

Json describe(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    const runtime::Rect box = object.bounds();
    // Stays null for an object that is not a clip as well as for a clip with an empty label.
    Json label = nullptr;
    if (clip != nullptr && !clip->label().empty())
        label = clip->label();
    Json text = nullptr;
    if (std::holds_alternative<runtime::Text>(object.content()))
        text = object.text();
    return Json::Object{
        {"frame", clip != nullptr ? Json(clip->frame()) : Json()},
        {"label", label},
        {"shown", object.shown()},
        {"alpha", object.alpha()},
        {"x", object.x()},
        {"y", object.y()},
        {"buttonMode", object.buttonMode()},
        {"children", object.childCount()},
        {"bounds", Json::Array{box.x, box.y, box.width, box.height}},
        {"text", text},
    };
}

runtime::DeviceKey deviceKey(DeviceKey key) {
    switch (key) {
    case DeviceKey::back:
        return runtime::DeviceKey::back;
    case DeviceKey::menu:
        return runtime::DeviceKey::menu;
    case DeviceKey::search:
        return runtime::DeviceKey::search;
    case DeviceKey::other:
        break;
    }
    return runtime::DeviceKey::other;
}

} // namespace

Puppet::Puppet(const Options& options, const AppParts& parts)
    : parts_(parts), package_(std::make_shared<DeferredPackage>(
                         [&](DeferredPackage::Post post) { return parts.package(options.package, std::move(post)); })) {
    runtime::Services services;
    services.application = std::make_shared<RecordingApplication>(log_);
    services.package = package_;
    services.audio = std::make_shared<RecordingAudio>(log_);
    services.imaging = parts.imaging;
    services.saveDialog = std::make_shared<RecordingSaveDialog>(log_, options.out);
    services.printer = std::make_shared<RecordingPrinter>(log_, options.out, parts.writePng);
    services.browser = std::make_shared<RecordingBrowser>(log_);
    // One recorder serves both requests and web pictures.
    const auto network = std::make_shared<RecordingHttp>(log_);
    services.http = network;
    services.webPictures = network;
    services.webGameAds =
        std::make_shared<host::StandInWebGameAds>([this](const std::string& line) { log_.add("debug " + line); });

    // The ads come before the player, whose classes are made with them, and can be attached only
    // once the player exists.
    ads_ = std::make_shared<RecordingAds>(log_, options.ads);
    player_ = std::make_unique<runtime::Player>(services, parts.classes(ads_), options.seed, options.size);
    ads_->attach(*player_);

    package_->loadMovie(parts.launcherMovie, [this](const runtime::LibraryPtr& launcher) {
        if (launcher)
            player_->start(launcher);
        else
            log_.add("fault no launcher movie " + parts_.launcherMovie);
    });
    // Pending loads are finished here so that the launcher's load can answer before the first
    // command.
    finishLoads();
}

Puppet::~Puppet() {
    // The body of a destructor runs before the members are destroyed, so the player is still there
    // when the ads detach.
    ads_->detach();
}

Json Puppet::answer(std::string_view line) {
    try {
        return run(parseCommand(line));
    } catch (const BadCommand& error) {
        return Json::error(error.what());
    }
}

Json Puppet::run(const Command& command) {
    return std::visit([this](const auto& each) { return (*this)(each); }, command);
}

Json Puppet::operator()(const Pointer& pointer) {
    // A shown interstitial takes the pointer and the keys before the app, as on the device.
    host::HouseAds& ads = ads_->house();
    switch (pointer.kind) {
    case Pointer::Kind::move:
        // True means that the ad has used the event, and the player then does not get it.
        if (!ads.takePointerMove(pointer.at))
            player_->pointerMove(pointer.at);
        break;
    case Pointer::Kind::press:
        if (!ads.takePointerDown(pointer.at))
            player_->pointerDown(pointer.at);
        break;
    case Pointer::Kind::release:
        if (!ads.takePointerUp(pointer.at))
            player_->pointerUp(pointer.at);
        break;
    }
    return Json::object();
}

Json Puppet::operator()(const KeyPress& press) {
    if (!ads_->house().takeKey(deviceKey(press.key)))
        player_->key(deviceKey(press.key));
    return Json::object();
}

Json Puppet::operator()(const Wait& wait) {
    // Loads answer first, and again after each tick, so that a load started during the wait ends within it too.
    finishLoads();
    const runtime::Duration end = player_->now() + runtime::Duration(wait.time);
    while (player_->now() < end) {
        // The last step is cut to the time left, so the clock is not asked to go past the end:
        // with a tick of 40 ms, a wait of 100 would go 40, 40, 20. A wait of 0 only finishes
        // loads.
        player_->advance(std::min(runtime::tickLength, end - player_->now()));
        finishLoads();
    }
    return Json::object();
}

Json Puppet::operator()(const Get& get) const {
    const DisplayObject* object = find(get.path);
    // A path that leads nowhere is answered with null, not with an error.
    return object != nullptr ? describe(*object) : Json();
}

Json Puppet::operator()(const Spot& spot) const {
    const DisplayObject* object = find(spot.path);
    if (object == nullptr)
        return nullptr;
    const std::optional<runtime::Point> at = this->spot(*object);
    return at ? Json(Json::Array{at->x, at->y}) : Json();
}

Json Puppet::operator()(const Shot& shot) const {
    if (!parts_.writePng(parts_.paint(player_->stage()), shot.file))
        return Json::error("could not write " + shot.file);
    return Json::object();
}

Json Puppet::operator()(const ReadLog& /*read*/) {
    Json::Array lines;
    for (std::string& line : log_.take())
        lines.emplace_back(std::move(line));
    return lines;
}

Json Puppet::operator()(const Stats& /*stats*/) const {
    const runtime::Stats alive = player_->stats();
    return Json::Object{{"objects", alive.objects},
                        {"listeners", alive.listeners},
                        {"tweens", alive.tweens},
                        {"channels", alive.channels},
                        {"pointerShown", alive.pointerShown}};
}

void Puppet::finishLoads() {
    package_->finish();
}

// Starts at the main object of the movie open in the launcher's game. Without a movie, or with a
// main object that is not the launcher's, the start is null and so is the result. A path with no
// steps gives the starting object.
DisplayObject* Puppet::find(const Path& path) const {
    const runtime::Movie* app = player_->movie();
    const auto* launcher = app != nullptr ? dynamic_cast<const launcher::Main*>(app->main()) : nullptr;
    DisplayObject* object = launcher != nullptr ? launcher->game().movieMain() : nullptr;
    for (const Path::Step& step : path.steps) {
        if (object == nullptr)
            return nullptr;
        if (const auto* index = std::get_if<std::size_t>(&step))
            object = *index < object->childCount() ? object->childAt(*index) : nullptr;
        else
            object = breadthFirst(*object, std::get<std::string>(step));
    }
    return object;
}

// Finds a point where the pointer would really reach the object, not just a point inside its
// bounds, since something else may lie on top. The middle is tried first, then a grid.
std::optional<runtime::Point> Puppet::spot(const DisplayObject& object) const {
    const runtime::Size screen = player_->stage().size();
    // Cut to the stage, so an object wholly off the screen has no spot.
    const runtime::Rect box =
        object.bounds().intersected({0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)});
    if (box.empty())
        return std::nullopt;
    // A hit on a descendant counts too, as within climbs from the target up through its parents.
    const auto lands = [&](runtime::Point at) { return within(player_->target(at), &object); };
    // Rounded down, so that the answer is in whole coordinates.
    const runtime::Point middle{std::floor(box.centre().x), std::floor(box.centre().y)};
    if (lands(middle))
        return middle;
    // Ever finer grids over the box, as long as a grid stays small enough to try whole.
    constexpr double mostTries = 200'000;
    for (const double step : {16.0, 8.0, 4.0, 2.0, 1.0}) {
        // A box of 1280 by 720 has 57,600 points at step 4 and is tried; step 2 would need 230,400
        // and is skipped, as is step 1. Smaller boxes are searched down to single units.
        if ((box.width / step) * (box.height / step) > mostTries)
            continue;
        for (double y = std::floor(box.y); y < box.bottom(); y += step)
            for (double x = std::floor(box.x); x < box.right(); x += step)
                if (box.contains({x, y}) && lands({x, y}))
                    return runtime::Point{x, y};
    }
    // Reached when no point tried hits the object, for instance because it is covered, or because
    // the part left open falls between the points of the finest grid tried.
    return std::nullopt;
}

} // namespace puppet
