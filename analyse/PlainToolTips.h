// The table's tooltips shown as the plain text they are. A tooltip that looks
// like markup is drawn as rich text by Qt (Qt::mightBeRichText): a bad cell
// holding "<h1>GROSS</h1><img src=x>" showed a heading and an image. Every text
// in a tooltip comes from the cells as typed, so none is ever read as markup.
#pragma once

#include <QStyledItemDelegate>

namespace analyse {

class PlainToolTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

// Rich text that shows `text` exactly, its spaces and line breaks too.
QString AsPlainText(const QString& text);

}  // namespace analyse
