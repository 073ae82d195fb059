// The result grid `statgrid`: the protocol of the last check run, two
// read-only columns "Формула проверки" and "Результат проверки"; a long
// text is wrapped in its row, and shown whole on hover.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

#include "check/engine.h"

namespace tesk::ui {

class ProtocolModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void set_rows(std::vector<check::ProtocolRow> rows, int colour);
    const std::vector<check::ProtocolRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<check::ProtocolRow> rows_;
    int colour_ = check::colour_blue;
};

class statgrid : public QTableView {
    Q_OBJECT
public:
    explicit statgrid(QWidget* parent = nullptr);
    // Binds the grid to the protocol: blue text when the run passed, red otherwise.
    void show_protocol(const std::vector<check::ProtocolRow>& rows, bool ok);
    ProtocolModel* protocol() const { return model_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void halve_columns();
    ProtocolModel* model_;
};

}  // namespace tesk::ui
