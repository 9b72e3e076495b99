#pragma once
// The questions of the clarification dialog "Уточнение..." and its answers, shared by the
// windows that ask (settings files, the expression list) and the dialog that asks them.

#include <functional>

namespace qel::ui {

enum class Clarification {
    LoadSettings,      // what to do with the expression history when a settings file is loaded
    CloseSettings,     // keep the settings or go back to the defaults when the file is closed
    OpenList,          // replace the open list by the opened one or add to it
    CopyMemoryToList,  // replace a non-empty list by the memory or add the memory to it
};

enum class ClarificationAnswer {
    Cancel,        // "Выход": the command is abandoned
    FirstOption,   // replace / keep the settings
    SecondOption,  // add / back to the defaults
    KeepHistory,   // "Не менять" (LoadSettings only)
};

using AskClarification = std::function<ClarificationAnswer(Clarification)>;

}  // namespace qel::ui
