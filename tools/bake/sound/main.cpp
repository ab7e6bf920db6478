// Bakes one folder of sounds into Ogg files, to listen to and measure them while writing them.
#include "sound_bake/sound_bake.h"

#include <chrono>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    // The program's own name counts as the first of the four; wrong usage exits with 2, a failed
    // bake with 1.
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <sounds folder> <cache folder> <output folder>\n";
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        const auto sounds = bake::bakeSounds(argv[1], argv[2]);
        // Taken before any file is written, so the time printed covers only bakeSounds.
        const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        std::filesystem::create_directories(argv[3]);
        for (const auto& sound : sounds) {
            // The stream is a temporary that closes at the end of this statement, before the
            // sound's line is printed.
            std::ofstream(std::filesystem::path(argv[3]) / (sound.name + ".ogg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(sound.ogg.data()), static_cast<std::streamsize>(sound.ogg.size()));
            std::cout << sound.name << '\t' << sound.frameCount << " frames\n";
        }
        std::cout << sounds.size() << " sounds in " << took.count() << " ms\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
