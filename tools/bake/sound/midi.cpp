/*
 * Writes notes as a standard MIDI file and measures how long such a file lasts. Writing turns
 * notes into events with absolute ticks, sorts them and stores the gaps between them in one track.
 * Measuring walks each track only for its time, tempo and first time signature, gathers these in
 * one TrackScan, and turns ticks into seconds once every track has been read, since a tempo in one
 * track governs them all.
 */
#include "sound_bake/midi.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <tuple>

namespace bake {
namespace {

constexpr int ticksPerQuarter = 960;
constexpr int microsecondsPerQuarter = 500000;
// 960 ticks in half a second, so 1920 ticks a second.
constexpr double ticksPerSecond = ticksPerQuarter * 1e6 / microsecondsPerQuarter;

using ByteString = std::vector<std::uint8_t>;

// Writes seven bits a byte, highest group first, with the top bit set on all but the last: 200
// becomes 81 48 in hex. The groups come out lowest first, hence the buffer, and 32 bits need at
// most five.
void putVariable(ByteString& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (count--)
        out.push_back(static_cast<std::uint8_t>(groups[count] | (count ? 0x80 : 0)));
}

// Keeps only the lowest `bytes` bytes: 500000 in three is 07 A1 20.
void putBigEndian(ByteString& out, std::uint32_t value, int bytes) {
    while (bytes--)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * bytes)));
}

struct Event {
    std::uint32_t tick;
    int order; // note-offs before program changes before note-ons at one tick
    ByteString bytes;
};

std::uint32_t toTicks(double seconds) {
    return static_cast<std::uint32_t>(std::lround(seconds * ticksPerSecond));
}

/// Each note takes the next melodic channel with its own program change, so that notes of different
/// instruments can overlap without taking each other's sound.
std::vector<Event> noteEvents(const std::vector<MidiNote>& notes) {
    std::vector<Event> events;
    int nextChannel = 0;
    for (const MidiNote& note : notes) {
        int channel = percussionChannel;
        if (!note.percussion) {
            channel = nextChannel;
            // The step after channel 8 would land on the percussion channel, so it goes on to 10.
            nextChannel = (nextChannel + 1) % 15;
            if (nextChannel == percussionChannel)
                nextChannel++;
            events.push_back({toTicks(note.start),
                              1,
                              {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(note.program)}});
        }
        const auto status = static_cast<std::uint8_t>(channel);
        const auto key = static_cast<std::uint8_t>(note.key);
        events.push_back({toTicks(note.start),
                          2,
                          {static_cast<std::uint8_t>(0x90 | status), key, static_cast<std::uint8_t>(note.velocity)}});
        events.push_back({toTicks(note.start + note.duration), 0, {static_cast<std::uint8_t>(0x80 | status), key, 0}});
    }
    // Events are made note by note, not in time order, and the gaps written later must not be
    // negative. With note-offs first, a key struck again just as it ends is not silenced by the
    // earlier note's end.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    return events;
}

class Reader {
public:
    // A file that cannot be opened reads as empty, so the first read throws.
    explicit Reader(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
    }

    bool atEnd() const { return position_ >= bytes_.size(); }
    std::size_t position() const { return position_; }
    void skip(std::size_t count) { position_ += count; }
    // Only valid after a byte has been read.
    void back() { --position_; }

    std::uint8_t byte() {
        if (atEnd())
            throw std::runtime_error("MIDI file ends early");
        return bytes_[position_++];
    }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        while (count--)
            value = value << 8 | byte();
        return value;
    }
    std::uint32_t variable() {
        std::uint32_t value = 0;
        std::uint8_t part = 0;
        do {
            part = byte();
            value = value << 7 | (part & 0x7F);
        } while (part & 0x80);
        return value;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

struct TrackScan {
    std::uint32_t division;
    std::uint32_t lastTick = 0;
    std::uint32_t barTicks = 0;                    // 0 without a time signature
    std::map<std::uint32_t, std::uint32_t> tempos; // tick to microseconds per quarter
};

// Moves through one track up to `end`, adding up the gaps; notes themselves are skipped.
void scanTrack(Reader& in, std::size_t end, TrackScan& scan) {
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    while (in.position() < end) {
        tick += in.variable();
        std::uint8_t first = in.byte();
        if (first == 0xFF) {
            const std::uint8_t type = in.byte();
            const std::uint32_t length = in.variable();
            if (type == 0x51 && length == 3) {
                scan.tempos[tick] = in.bigEndian(3);
            } else if (type == 0x58 && length == 4 && !scan.barTicks) {
                const std::uint32_t beats = in.byte();
                // The second byte is the beat's note value as a power of two: 6/8 at 480 ticks a
                // quarter gives 6 * 4 * 480 >> 3 = 1440 ticks. The two bytes after it do not
                // affect the length.
                scan.barTicks = beats * 4 * scan.division >> in.byte();
                in.skip(2);
            } else {
                in.skip(length);
            }
        } else if (first == 0xF0 || first == 0xF7) {
            in.skip(in.variable());
        } else {
            // A byte without its top bit is already data, and the last status still holds.
            // Stepping back lets the skip below count it.
            if (first & 0x80)
                status = first;
            else
                in.back();
            // Program changes and channel pressure carry one data byte, other channel messages
            // two.
            in.skip((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2);
        }
    }
    scan.lastTick = std::max(scan.lastTick, tick);
}

} // namespace

void writeMidi(const std::filesystem::path& file, const std::vector<MidiNote>& notes, double endTime) {
    ByteString track;
    putVariable(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03});
    putBigEndian(track, microsecondsPerQuarter, 3);
    std::uint32_t tick = 0;
    for (const Event& event : noteEvents(notes)) {
        putVariable(track, event.tick - tick);
        tick = event.tick;
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
    }
    // The track never ends before its last event, even if endTime is earlier, which also keeps the
    // unsigned gap from wrapping.
    putVariable(track, std::max(toTicks(endTime), tick) - tick);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    ByteString out{'M', 'T', 'h', 'd'};
    putBigEndian(out, 6, 4);
    // Format 0, then one track, then the ticks in a quarter note.
    putBigEndian(out, 0, 2);
    putBigEndian(out, 1, 2);
    putBigEndian(out, ticksPerQuarter, 2);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    putBigEndian(out, static_cast<std::uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());

    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The flush brings out errors still held in the buffer; a file that failed to open ends here
    // too.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

double midiLength(const std::filesystem::path& file) {
    Reader in(file);
    if (in.bigEndian(4) != 0x4D546864)
        throw std::runtime_error(file.string() + " is not a MIDI file");
    // The usual header length of 6 leaves 4 bytes to pass, the format and the track count.
    in.skip(in.bigEndian(4) - 2);
    const std::uint32_t division = in.bigEndian(2);
    if (division & 0x8000)
        throw std::runtime_error(file.string() + " counts time in frames, not beats");

    TrackScan scan{.division = division};
    while (!in.atEnd()) {
        const std::uint32_t kind = in.bigEndian(4);
        const std::size_t end = in.position() + 4 + in.bigEndian(4);
        // Chunks of other kinds are passed over by their length.
        if (kind == 0x4D54726B)
            scanTrack(in, end, scan);
        in.skip(end - in.position());
    }

    // A score's tracks run a little past its last bar line.
    if (scan.barTicks)
        scan.lastTick = (scan.lastTick + scan.barTicks / 2) / scan.barTicks * scan.barTicks;
    // Each stretch between tempo changes is counted at the tempo in force before the change. At
    // 480 ticks a quarter, 960 ticks at 500000 and 960 more at 1000000 make 1 + 2 = 3 seconds.
    // Changes at or after the rounded end are left out.
    double seconds = 0;
    std::uint32_t tick = 0;
    std::uint32_t tempo = microsecondsPerQuarter;
    for (const auto& [at, next] : scan.tempos) {
        if (at >= scan.lastTick)
            break;
        seconds += double(at - tick) * tempo / 1e6 / division;
        tick = at;
        tempo = next;
    }
    return seconds + double(scan.lastTick - tick) * tempo / 1e6 / division;
}

} // namespace bake
