// The settings readers on any file: "Qel.ini" and a user settings file are read from the same
// bytes, and the data is written back to text in the program's file encoding.

#include "fuzz/scratch_file.h"
#include "settings/ini_file.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = qel::fuzz::WriteScratchFile(data, size, ".ini");
    qel::settings::readProgramSettingsFile(path);
    qel::settings::readUserSettingsFile(path);
    qel::settings::storedEntryCount(path);

    qel::settings::IniFile ini;
    ini.load(path);
    qel::settings::IniFile written;
    written.parse(ini.text());
    qel::settings::writeUserSettings(written, qel::settings::readUserSettings(ini).values);
    qel::settings::writeProgramSettings(written, qel::settings::readProgramSettings(ini));
    qel::settings::encodeFileText(written.text());
    return 0;
}
