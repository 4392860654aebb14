#include "game/frame/analytics/Actions.h"

std::string DefaultWireName(Actions action) {
    switch (action) {
        case Actions::ApplicationOpened:
            return "Application Opened";
        case Actions::ApplicationBackgrounded:
            return "Application Backgrounded";
        case Actions::ApplicationClosed:
            return "Application Closed";
        case Actions::ApplicationInstalled:
            return "Application Installed";
        case Actions::GameCompleted:
            return "Game Completed";
        case Actions::Debugging:
            return "Debugging";
    }
    return {};
}
