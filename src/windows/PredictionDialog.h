// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// "Odhad doletu [m]:" — one number field, 0 to 5000 m with up to two
// decimals, in the program's number format (a point typed on a keypad is
// taken too). Whatever is typed stays as typed; OK or Enter with anything
// but such a number keeps the dialog open and says under the field what is
// wrong.
class PredictionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PredictionDialog(QWidget* parent);

    QLineEdit* field() const { return m_field; }
    // Why the last OK was refused; empty when nothing is wrong.
    QString problem() const;

    void accept() override;

signals:
    void predicted(double metres);

private:
    void showProblem(const QString& problem);

    QLineEdit* m_field;
    QLabel* m_problem;
};
