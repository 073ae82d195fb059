// The statistics office's exports as the form list window and the menu start them.
#pragma once

#include <filesystem>

#include <QString>

class QWidget;

namespace tesk::ui {

class application;
struct GoskomstatRequest;

// The folder dialog of the exports: caption "Выбор каталога для экспорта данных",
// folders only, "Выбрать"; empty when cancelled.
std::filesystem::path choose_export_folder(QWidget* parent);

// "Выбор" of the window "Выгрузка данных для Госкомстата...": asks for the
// folder, exports the form of the current reporting year and says how it went.
void export_to_goskomstat_click(QWidget* parent, application& app, const GoskomstatRequest& request);

// "Экспорт для Росстата по НПО...": asks for the folder once and exports every
// vocational form into it; says something only when nothing could be exported.
void export_vocational_click(QWidget* parent, application& app);

}  // namespace tesk::ui
