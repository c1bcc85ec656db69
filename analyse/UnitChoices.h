// The choice of the units the measurement table is typed in, beside the table:
// T in °C or K; k in every order's unit with s, min or h
// (analysis/TableUnits.h); u(k) absolute in k's unit or relative in %. A user's
// choice is reported by Chosen; Show sets the boxes to the table's units (after
// an open, a paste with a header, an undo) without reporting, and adds a unit
// of k the list lacks that a file named (such as cm³/(mol·s)), so the box shows
// what the table is read in.
#pragma once

#include <analysis/MeasurementRow.h>

#include <QWidget>

#include <vector>

class QComboBox;

namespace analyse {

class UnitChoices : public QWidget {
    Q_OBJECT
public:
    explicit UnitChoices(QWidget* parent = nullptr);

    void Show(const analysis::MeasurementUnits& units);
    analysis::MeasurementUnits Units() const;

signals:
    void Chosen(const analysis::MeasurementUnits& units);

private:
    QComboBox* temperature_;
    QComboBox* rate_;
    QComboBox* rateUncertainty_;
    std::vector<analysis::RateUnit> rates_;  // by the index of rate_
};

}  // namespace analyse
