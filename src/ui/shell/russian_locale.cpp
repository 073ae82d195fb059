#include "shell/russian_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace tesk::ui {

namespace {

// Qt's translations under the names of the contexts that hold them: the file
// icon provider's texts ("Folder", "Drive") are translated under the file dialog.
class QtRussian : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString t = QTranslator::translate(context, source, disambiguation, n);
        if (!t.isEmpty() || qstrcmp(context, "QAbstractFileIconProvider") != 0) return t;
        for (const char* near : {"QFileDialog", "QFileSystemModel"}) {
            t = QTranslator::translate(near, source, nullptr, n);
            if (!t.isEmpty()) return t;
        }
        return {};
    }
};

}  // namespace

void prepare_russian_locale() {
    // LC_ALL would hide LC_TIME: its value becomes the default of every category.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "ru_RU.UTF-8");
}

bool install_russian(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The application object set the C library's locale from the environment.
    std::setlocale(LC_NUMERIC, "C");
    auto* qt = new QtRussian(&app);
    if (!qt->load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

}  // namespace tesk::ui
