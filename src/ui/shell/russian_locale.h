// The program speaks Russian whatever the user's locale: Qt's own texts (file
// dialogs, standard buttons) and dates as dd.mm.yyyy.
#pragma once

class QCoreApplication;

namespace tesk::ui {

// Before the application object is made: the time formats the system locale
// gives (the file dialogs' dates) are Russian. Other categories stay the user's.
void prepare_russian_locale();

// After it: Qt's Russian translations, also for the texts whose translation
// Qt keeps under an older name, and Russian as the default locale; numbers of
// the C library keep their decimal point. False when Qt's translations are missing.
bool install_russian(QCoreApplication& app);

}  // namespace tesk::ui
