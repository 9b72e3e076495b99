// The settings readers on any file: "Qel.ini" and a user settings file are read from the same
// bytes, and the data is written back to text in the program's file encoding.

#include "fuzz/scratch_file.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "textfiles/ini_file.h"
#include "textfiles/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = qel::fuzz::writeScratchFile(data, size, ".ini");
    qel::settings::readProgramSettingsFile(path);
    qel::settings::readUserSettingsFile(path);
    qel::settings::storedEntryCount(path);

    qel::textfiles::IniFile ini;
    ini.load(path);
    qel::textfiles::IniFile written;
    written.parse(ini.text());
    qel::settings::writeUserSettings(written, qel::settings::readUserSettings(ini).values);
    qel::settings::writeProgramSettings(written, qel::settings::readProgramSettings(ini));
    qel::textfiles::encodeFileText(written.text());
    return 0;
}
