// The windows that load documents, registers and merges from another copy's database folder.
#pragma once

#include <string>

#include "shell/menu.h"

class QWidget;

namespace tesk::ui {

class application;

// ch_place: the folder of another copy, and the load of the mode ("svod",
// "summa_svod", "add_svod", "simple_svod", "simple_add_svod", "per", "all")
// into the current document of cst_MyApp each time "Выбрать" is pressed.
void open_ch_place(QWidget* parent, application& app, const std::string& mode, const std::string& form,
                   const std::string& name, const std::string& place);

// load_list: the registers and documents of the whole current region (no
// district) or of one district replaced by another copy's.
void open_load_list(QWidget* parent, application& app, const std::string& district, const std::string& name);

// The menu entries of this part: "Загрузка справочников" and the merges of
// the pad Общее. False for any other command.
bool run_loading_command(QWidget* parent, application& app, Command command, const MenuChoice& choice);

}  // namespace tesk::ui
