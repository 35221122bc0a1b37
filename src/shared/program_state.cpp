#include "shared/program_state.h"

Settings settingsOf(const ProgramState& state)
{
    Settings settings;
    settings.mode = static_cast<int>(state.choices.mode);
    settings.mapWindowSize = state.map.size;
    settings.currentMap = state.choices.currentMap;
    settings.menuShown = state.choices.menuShown;
    settings.menuPage = state.choices.menuPage;
    settings.menuWindowSize = state.menu.size;
    return settings;
}

void takeModeAndWindowSizes(const Settings& settings, ProgramState& state)
{
    state.choices.mode = static_cast<Mode>(settings.mode);
    state.map.size = settings.mapWindowSize;
    state.menu.size = settings.menuWindowSize;
}

bool writeSettingsFile(const ProgramState& state)
{
    return writeSettingsFile(state.data, settingsOf(state));
}
