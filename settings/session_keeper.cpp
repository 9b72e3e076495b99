#include "settings/session_keeper.h"

#include <QDialog>
#include <QDir>

#include "engine/topic_tree.h"
#include "lists/memory_model.h"
#include "settings/options_dialog.h"
#include "settings/program_settings.h"
#include "settings/settings_file_commands.h"
#include "settings/settings_target.h"
#include "textfiles/ini_file.h"
#include "textfiles/program_mark.h"
#include "ui/prompts.h"

namespace qel::settings {

SessionKeeper::SessionKeeper(Settings& settings, SettingsTarget& target, TFormOptions& options,
                             const SettingsFileCommands& files, qel::ui::Prompts& prompts,
                             const QString& startFolder)
    : settings_(settings),
      target_(target),
      options_(options),
      files_(files),
      prompts_(prompts),
      programSettingsPath_(QDir(startFolder).filePath(kProgramSettingsFileName)),
      lock_(QDir(startFolder).filePath(kSessionLockFileName)) {
    // A lock is stale only when its process is gone, however long a copy runs.
    lock_.setStaleLockTime(0);
    ownsSession_ = lock_.tryLock(0);
    anotherCopyRuns_ = !ownsSession_ && lock_.error() == QLockFile::LockFailedError;
    // A folder where no lock can be made (read-only) cannot take the session either; the
    // first failed write says so.
    if (!ownsSession_ && !anotherCopyRuns_) ownsSession_ = true;
    target_.memory().addListener([this](int) { changed(); });
    QObject::connect(&options_, &QDialog::finished, &options_, [this] { changed(); });
}

void SessionKeeper::restore() {
    if (anotherCopyRuns_)
        prompts_.message(target_.dialogParent(), qel::ui::MessageKind::Information,
                         "В этой папке уже работает другая копия программы КЕЛ. Память, история "
                         "выражений и константы этой копии не будут сохранены до следующего "
                         "запуска.");
    if (!settings_.keepSession || !files_.currentFile().isEmpty()) return;
    textfiles::IniFile ini;
    if (!ini.load(programSettingsPath_.toStdString()) || !textfiles::hasProgramMark(ini)) return;
    apply(readSession(ini));
}

void SessionKeeper::apply(const Session& session) {
    restoring_ = true;
    lists::MemoryModel& memory = target_.memory();
    memory.clear();
    for (size_t i = 0; i < session.memoryEntries.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (row > memory.rowCount()) memory.insertEmptyRow(row);
        memory.setRow(row, lists::splitMemoryEntry(session.memoryEntries[i]));
    }
    target_.clearHistory();
    for (const std::string& expression : session.history)
        target_.appendHistory(QString::fromStdString(expression));
    if (!session.userConstants.empty())
        options_.setUserConstantRows(session.userConstants, std::max(session.currentConstant, 1));
    const int topics = static_cast<int>(qel::topicTree().size());
    if (session.selectedTopic > 0 && session.selectedTopic < topics)
        target_.selectTopic(session.selectedTopic);
    restoring_ = false;
}

Session SessionKeeper::gather() const {
    Session session;
    const lists::MemoryModel& memory = target_.memory();
    const bool emptyMemory = memory.rowCount() == 1 && memory.row(1).isBlank();
    for (int row = 1; !emptyMemory && row <= memory.rowCount(); ++row)
        session.memoryEntries.push_back(memory.entryText(row));
    for (const QString& expression : target_.expressionHistory())
        session.history.push_back(expression.toStdString());
    session.userConstants = settings_.userConstants;
    session.currentConstant = settings_.currentConstant;
    session.selectedTopic = target_.selectedTopicIndex();
    return session;
}

void SessionKeeper::changed() {
    if (restoring_ || !ownsSession_ || !files_.currentFile().isEmpty()) return;
    const textfiles::FileResult result =
        writeSessionFile(programSettingsPath_.toStdString(), gather(), settings_.keepSession);
    if (!result && !failureReported_) {
        failureReported_ = true;
        prompts_.message(target_.dialogParent(), qel::ui::MessageKind::Error,
                         QString::fromStdString(result.error));
    }
}

}  // namespace qel::settings
