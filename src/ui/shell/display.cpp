#include "shell/display.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QString>

#include "batch/batch_run.h"

namespace tesk::ui {

namespace {

// A message of the platform held while the display is being opened.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<Held>& held() {
    static std::vector<Held> h;
    return h;
}

void write_all(const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, left);
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// While the display is opened: a fatal failure, which is the platform's
// failure to open it, ends the program with the program's own words; the rest
// waits until the display is open.
void while_opening(QtMsgType type, const QMessageLogContext& ctx, const QString& text) {
    if (type == QtFatalMsg) {
        write_all(no_display_message());
        ::_exit(batch::exit_no_display);
    }
    held().push_back({type, ctx.file, ctx.line, ctx.function, ctx.category, text});
}

std::string variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

std::string no_display_message() {
    const std::string x = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
    const std::string why = x.empty() && wayland.empty() ? "не задан ни DISPLAY, ни WAYLAND_DISPLAY"
                                                         : "дисплей " + (x.empty() ? wayland : x) + " не отвечает";
    return "Окнам программы нужен графический рабочий стол, а открыть дисплей не удалось (" + why + ").\n"
           "Без рабочего стола работают пакетный запуск (tesk <книга> <год> <район> <форма> <место>) "
           "и программы разработчика без окон (tesk dev --list).\n";
}

std::unique_ptr<QApplication> windowed_application(int& argc, char** argv) {
    held().clear();
    // The handler before ours: Qt's own where none was installed.
    const QtMessageHandler passed_on = qInstallMessageHandler(while_opening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passed_on);
    for (const Held& m : held()) passed_on(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    held().clear();
    return app;
}

}  // namespace tesk::ui
