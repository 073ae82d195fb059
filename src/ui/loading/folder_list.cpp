/*
 * Lets the user pick a folder by typing a path or by activating entries in a list of subfolders.
 * Both ways lead to go_to(), which changes folder_ only for an existing directory and then calls
 * fill() to redraw the field and the list from it.
 */
#include "loading/folder_list.h"

#include <algorithm>
#include <vector>

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "shell/messages.h"

namespace fs = std::filesystem;

namespace tesk::ui {

FolderList::FolderList(QWidget* parent, const fs::path& start) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    path_ = new QLineEdit(this);
    path_->setObjectName("folder");
    folders_ = new QListWidget(this);
    folders_->setObjectName("folders");
    layout->addWidget(path_);
    layout->addWidget(folders_);
    // A folder typed in counts once the typing ends: on Return or when a button takes the focus.
    connect(path_, &QLineEdit::editingFinished, this, [this] { go_to(path_->text().toStdString()); });
    connect(folders_, &QListWidget::itemActivated, this, &FolderList::entered);
    std::error_code ec;
    folder_ = fs::absolute(start, ec);
    fill();
}

void FolderList::go_to(const fs::path& folder) {
    std::error_code ec;
    // A relative path starts from the process's current directory, not the folder shown: with
    // /home/u current and /data shown, "b" means /home/u/b.
    fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (!ec && fs::is_directory(p, ec)) folder_ = p;
    // Refilled after a refusal too, so a mistyped path gives way to the last accepted folder.
    fill();
}

void FolderList::entered(QListWidgetItem* item) {
    if (!item) return;
    // The name is copied first, because fill() clears the list and deletes the item.
    const std::string name = item->text().toStdString();
    go_to(name == ".." ? folder_.parent_path() : folder_ / name);
}

void FolderList::fill() {
    path_->setText(qs(folder_.string()));
    folders_->clear();
    if (folder_.has_parent_path() && folder_ != folder_.root_path()) folders_->addItem("..");
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_directory(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) folders_->addItem(qs(n));
}

}  // namespace tesk::ui
