#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Odhad doletu [m]:" — one number field, 0 to 5000 m with up to two
// decimals. The field refuses what is not such a number as it is typed, and
// the dialog accepts only a complete one. A decimal point is taken as the
// decimal comma, as a numeric keypad types it.
class PredictionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PredictionDialog(QWidget* parent);

    QLineEdit* field() const { return m_field; }
    // The accepted range, m.
    double metres() const;

signals:
    void predicted(double metres);

private:
    void fieldEdited();

    QLineEdit* m_field;
    QPushButton* m_ok;
};
