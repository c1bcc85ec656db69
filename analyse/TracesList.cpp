#include "TracesList.h"

namespace analyse {

int TracesList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int TracesList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(titles_.size()); }

QVariant TracesList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const QStringList& row = rows_.at(static_cast<std::size_t>(index.row()));
    return index.column() < row.size() ? row[index.column()] : QString();
}

QVariant TracesList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < titles_.size() ? titles_[section] : QVariant();
}

void TracesList::Show(QStringList titles, std::vector<QStringList> rows) {
    // The same traces refitted keep the view's selection and place.
    if (titles == titles_ && rows.size() == rows_.size()) {
        rows_ = std::move(rows);
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    titles_ = std::move(titles);
    rows_ = std::move(rows);
    endResetModel();
}

}  // namespace analyse
