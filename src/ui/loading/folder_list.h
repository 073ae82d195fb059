// The folder list of the loading windows: the user moves from folder to folder; the folder shown is the source.
#pragma once

#include <filesystem>

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tesk::ui {

class FolderList : public QWidget {
public:
    explicit FolderList(QWidget* parent, const std::filesystem::path& start);
    // The folder the list shows.
    const std::filesystem::path& folder() const { return folder_; }
    // Moves to a folder; one that does not exist leaves the list where it was.
    void go_to(const std::filesystem::path& folder);

private:
    void entered(QListWidgetItem* item);
    void fill();

    std::filesystem::path folder_;
    QLineEdit* path_ = nullptr;     // "folder": the folder shown, also typed in
    QListWidget* folders_ = nullptr;  // "folders": ".." and the folders inside it
};

}  // namespace tesk::ui
