// The About window zastav: five pages of the product's name and version, its link and the stored texts.
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include "db/schema.h"
#include "shell/about.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/windows.h"

namespace tesk::ui {

namespace {

// The link label: plain text, handed to the web handler on a click when it is a web address.
class LinkLabel : public QLabel {
public:
    // The text is shown exactly as given. Only a text that web_link accepts gets the hand cursor
    // and the underline; anything else stays an ordinary label.
    LinkLabel(const QString& url, QWidget* parent) : QLabel(url, parent), url_(url) {
        setTextFormat(Qt::PlainText);
        setObjectName("url");
        if (web_link(ss(url))) {
            setCursor(Qt::PointingHandCursor);
            setStyleSheet("color: blue; text-decoration: underline;");
        }
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The stored text is tested again on each press and trimmed only here, so the label may
        // show outer blanks that the opened address lacks.
        if (e->button() == Qt::LeftButton && web_link(ss(url_))) shell_services().open_url(url_.trimmed());
        QLabel::mousePressEvent(e);
    }

private:
    QString url_;
};

QLabel* plain_label(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a text that looks like HTML would be drawn as
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    return l;
}

QPlainTextEdit* text_page(const std::string& text, QWidget* parent, const char* name, bool scroll) {
    auto* t = new QPlainTextEdit(qs(text), parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // QPlainTextEdit wraps at its own width by default, so long lines need no horizontal bar.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

class zastav : public QDialog {
public:
    zastav(QWidget* parent, application& app) : QDialog(parent) {
        setObjectName("zastav");
        setWindowTitle("О программе");
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setModal(true);
        // Refreshing comes first because about_texts reads the same database afterwards. A failure
        // is only reported: the window still opens with whatever about_texts returns.
        Result refreshed = refresh_about(app.db(), app.program_dir());
        if (!refreshed) message_box(parent, Icon::Critical, qs(app.caption()), qs(refreshed.message()));
        AboutTexts t = about_texts(app.db());

        auto* layout = new QVBoxLayout(this);
        pages_ = new QTabWidget(this);
        pages_->setObjectName("pages");
        layout->addWidget(pages_);

        auto* first = new QWidget(pages_);
        auto* fl = new QVBoxLayout(first);
        auto* logo = new QLabel(first);
        // With no main window or no icon the label stays empty, and the page is built all the
        // same.
        if (app.main_window() && !app.main_window()->windowIcon().isNull())
            logo->setPixmap(app.main_window()->windowIcon().pixmap(64, 64));
        fl->addWidget(logo);
        fl->addWidget(plain_label("Программный комплекс \"ТЕСК\"", first, "product"));
        fl->addWidget(plain_label(qs("Версия: " + product_version()), first, "version"));
        // A link only when one is set.
        auto* link = new LinkLabel(qs(t.url), first);
        // An explicit hide lasts when the dialog is shown. The label has a parent, so making it
        // visible here opens no window of its own.
        link->setVisible(!t.url.empty());
        fl->addWidget(link);
        fl->addWidget(plain_label(qs(build_line()), first, "cr"));
        fl->addStretch();
        pages_->addTab(first, "О программе");

        auto* second = new QWidget(pages_);
        auto* sl = new QVBoxLayout(second);
        sl->addWidget(text_page(t.essentiale, second, "essentiale", false));
        auto* picture = new QLabel(second);
        picture->setObjectName("logo");
        picture->setScaledContents(true);
        QPixmap pix;
        // The bytes go in with their length, so a zero byte inside the image does not cut it
        // short. An empty or undecodable logo leaves the label blank.
        if (!t.logo.empty() &&
            pix.loadFromData(reinterpret_cast<const uchar*>(t.logo.data()), static_cast<uint>(t.logo.size())))
            picture->setPixmap(pix);
        sl->addWidget(picture, 1);
        pages_->addTab(second, "Разработчик");

        history_ = text_page(t.history, pages_, "history", true);
        pages_->addTab(history_, "История");
        pages_->addTab(text_page(t.readme, pages_, "readme", true), "Краткая информация");
        pages_->addTab(text_page(t.gratitude, pages_, "gratitude", true), "Благодарности");
        // Connected after the pages are in, so adding the first tab, which already changes the
        // current index, does not run this. The page is known by its pointer, not by its place
        // among the tabs.
        connect(pages_, &QTabWidget::currentChanged, this, [this](int i) {
            if (pages_->widget(i) != history_) return;
            // The end of the history in view.
            history_->setFocus();
            history_->moveCursor(QTextCursor::End);
            history_->ensureCursorVisible();
        });
        resize(680, 460);
    }

private:
    QTabWidget* pages_ = nullptr;
    QPlainTextEdit* history_ = nullptr;
};

}  // namespace

void open_zastav(QWidget* parent, application& app) {
    // The dialog lives on the stack and exec returns only once it is closed; its pages go with it
    // through Qt parentage.
    zastav w(parent, app);
    w.exec();
}

}  // namespace tesk::ui
