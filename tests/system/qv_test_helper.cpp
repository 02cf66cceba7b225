// Test helper.
//   qv_test_helper wait               blocks until its standard input ends
//   qv_test_helper echo FILE ARGS...  writes ARGS to FILE, each followed by a
//                                     NUL byte; while FILE.hold exists it
//                                     keeps running (at most a minute)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    if (argc >= 2 && std::string(argv[1]) == "wait") {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "echo") {
        const std::string file = argv[2];
        const std::string partial = file + ".partial";
        {
            std::ofstream out(partial, std::ios::binary);
            for (int i = 3; i < argc; ++i)
                out << argv[i] << '\0';
        }
        // Renamed into place so that a reader never sees half the output.
        std::rename(partial.c_str(), file.c_str());
        const std::filesystem::path hold = file + ".hold";
        for (int i = 0; i < 3000 && std::filesystem::exists(hold); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 0;
    }
    return 2;
}
