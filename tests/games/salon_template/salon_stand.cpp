/*
 * Builds the stand on which salon tests run and turns finger gestures into pointer events. The
 * recorder serves as all of the player's services, so sounds, saves and print jobs end up in lists
 * that tests can read. The gestures share the pointer position, and each sets out from where the
 * last moveTo ended.
 */
#include "salon_stand.h"

#include <algorithm>

namespace salon::testing {
namespace {

struct Job : PrintJob {
    Recorder& recorder;
    Size size;
    explicit Job(Recorder& recorder, Size size) : recorder(recorder), size(size) {}
    Size pageSize() const override { return size; }
    void addPage(Bitmap) override {}
    // Counts jobs, not pages, since addPage keeps nothing.
    void send() override { ++recorder.pagesSent; }
};

} // namespace

// A null job stands for a print dialog that was declined.
std::unique_ptr<PrintJob> Recorder::start() {
    if (!page)
        return nullptr;
    return std::make_unique<Job>(*this, *page);
}

// Voices are never removed, so a short sound counts as playing until it is stopped. An id once
// stopped stays out for good, so a sound played again shows up only under a new id.
std::vector<std::string> Recorder::playing() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : voices)
        if (std::ranges::find(stopped, id) == stopped.end())
            names.push_back(voice.sound->name());
    return names;
}

PicturePtr inked(Rect box) {
    Picture picture = Picture::of(Bitmap{{2, 2}, std::vector<std::uint32_t>(4, 0xFF000000)});
    picture.bounds = box;
    return std::make_shared<const Picture>(std::move(picture));
}

Placement picture(std::string name, Rect box, FrameSpan on) {
    return {.name = std::move(name), .content = inked(box), .spans = {on}};
}

Placement area(std::string name, Rect box, FrameSpan on) {
    return {.name = std::move(name), .content = Fill{.box = box}, .spans = {on}};
}

Placement clip(std::string name, std::size_t definition, FrameSpan on, Point at) {
    Placement placement{.name = std::move(name), .content = NestedClip{.definition = definition}, .spans = {on}};
    placement.pose.x = at.x;
    placement.pose.y = at.y;
    return placement;
}

ClassRegistry classesOf(void (*registerClasses)(ClassRegistry&)) {
    ClassRegistry classes;
    registerClasses(classes);
    return classes;
}

// The list needs at least one clip, the main one first. The recorder is declared before player_,
// so it exists when services() runs here.
SalonStand::SalonStand(std::vector<ClipDefinition> clips, ClassRegistry classes, std::vector<std::string> sounds)
    : player_(services(), std::move(classes), 3, {800, 600}) {
    auto library = std::make_shared<Library>();
    // Read before the next line moves the list away.
    library->mainClass = clips.front().className;
    library->clips = std::move(clips);
    for (std::string& name : sounds)
        library->sounds.push_back(
            std::make_shared<runtime::Sound>(std::move(name), 44100, Bytes{}, [](const Bytes&) { return Samples{}; }));
    player_.start(library);
}

Services SalonStand::services() {
    Services services;
    services.application = recorder;
    services.audio = recorder;
    services.imaging = recorder;
    services.saveDialog = recorder;
    services.printer = recorder;
    return services;
}

Point SalonTest::middle(std::string_view path) {
    return stand.shell().part<DisplayObject>(path).bounds().centre();
}

// Tests the condition before each wait and once more at the limit: with 100 ms it looks at 0, 50
// and 100.
bool SalonTest::waitFor(const std::function<bool()>& condition, int limitMs) {
    for (int waited = 0; !condition(); waited += 50) {
        if (waited >= limitMs)
            return false;
        stand.wait(50);
    }
    return true;
}

// Leaves the finger down; dropOn lifts it.
void SalonTest::pick(std::string_view icon) {
    moveTo(icon);
    stand.player().pointerDown(pointer);
}

void SalonTest::dropOn(std::string_view target) {
    moveTo(target);
    stand.player().pointerUp(pointer);
}

void SalonTest::rubOver(std::string_view target) {
    stand.player().pointerUp(pointer);
    moveTo(target);
    // Read on arrival, so the loop ends when this tool changes or leaves the hand, or after 900
    // moves.
    const int tool = cursor();
    for (int move = 0; move < 900 && cursor() == tool; ++move)
        stand.player().pointerMove(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0});
}

void SalonTest::trace(std::string_view guide) {
    const std::string path(guide);
    moveTo(path + ".arrowhit1");
    stand.player().pointerDown(pointer);
    moveTo(middle(path + ".arrowhit4"), 8);
    // The end marker must be touched by two moves, so one more pixel completes the stroke before
    // the release.
    moveTo(pointer + Point{1, 0}, 1);
    stand.player().pointerUp(pointer);
}

bool SalonTest::playing(std::string_view sound) const {
    const std::vector<std::string> now = stand.recorder->playing();
    return std::ranges::find(now, sound) != now.end();
}

// Begins at step 1 because the finger is already at the start. Only this method updates pointer; a
// tap leaves it where it was.
void SalonTest::moveTo(Point to, int steps) {
    const Point from = pointer;
    for (int step = 1; step <= steps; ++step)
        stand.player().pointerMove(from + (to - from) * (static_cast<double>(step) / steps));
    pointer = to;
}

} // namespace salon::testing
