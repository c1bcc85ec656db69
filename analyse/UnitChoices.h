// The choice of the units the measurement table is typed in, beside the table:
// T in °C or K; k in every order's unit with s, min or h (TableUnits.h); u(k)
// absolute in k's unit or relative in %. A user's choice is reported by
// Chosen; Show sets the boxes to the table's units (after an open, a paste
// with a header, an undo) without reporting; the table holds only units of
// the list (TableText.h refuses others).
#pragma once

#include <analysis/MeasurementText.h>

#include <QWidget>

#include <vector>

class QComboBox;

namespace analyse {

class UnitChoices : public QWidget {
    Q_OBJECT
public:
    explicit UnitChoices(QWidget* parent = nullptr);

    void Show(const analysis::WrittenUnits& units);
    analysis::WrittenUnits Units() const;

signals:
    void Chosen(const analysis::WrittenUnits& units);

private:
    QComboBox* temperature_;
    QComboBox* rate_;
    QComboBox* rateUncertainty_;
    const std::vector<analysis::RateUnit>& rates_;  // by the index of rate_
};

}  // namespace analyse
