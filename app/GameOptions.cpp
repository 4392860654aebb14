#include "GameOptions.h"

#include <charconv>

std::optional<std::string> GameOptions::Parse(const std::vector<std::string>& args, GameOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--check-content") {
            out.checkContent = true;
        } else if (a == "--fail-on-error") {
            out.failOnError = true;
        } else if (a == "--content" || a == "--data-dir" || a == "--frames" || a == "--input-script") {
            auto v = value(a.c_str());
            if (!v) return "option " + a + " needs a value";
            if (a == "--content") out.contentDir = *v;
            else if (a == "--input-script") out.inputScript = *v;
            else if (a == "--data-dir") out.dataDir = *v;
            else {
                int frames = 0;
                auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), frames);
                if (ec != std::errc() || ptr != v->data() + v->size() || frames <= 0)
                    return "--frames needs a positive whole number, not '" + *v + "'";
                out.frames = frames;
            }
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    return std::nullopt;
}

std::string GameOptions::Usage() {
    return "Usage: veltranix [options]\n"
           "  --headless          run without a window on a virtual clock (the default in this build)\n"
           "  --frames N          headless: stop after N frames (default 900)\n"
           "  --content DIR       the content folder (default: the one the game was built with)\n"
           "  --data-dir DIR      where saves and settings go (default: $XDG_DATA_HOME/veltranix);\n"
           "                      the VELTRANIX_DATA_DIR environment variable does the same\n"
           "  --input-script FILE headless: feed the touches, mouse, keys and gamepad of a script file\n"
           "  --check-content     load every scene, template and asset, report problems, exit\n"
           "  --fail-on-error     exit 1 if anything was logged as an error\n"
           "  --help              this text\n";
}
