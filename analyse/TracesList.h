// The list of traces in the tab "Messkurven": one row per trace with the core's
// texts (traces/TraceList.h), shown as they are, never as markup; a long text
// ("Hinweise", a failure) shows whole in its tooltip.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace analyse {

class TracesList : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows these in place of what was shown.
    void Show(QStringList titles, std::vector<QStringList> rows);

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
};

}  // namespace analyse
