// SPDX-License-Identifier: GPL-3.0-or-later
#include "PredictionDialog.h"

#include "model/NumberText.h"
#include "model/PredictionText.h"
#include "platform/AccessibleAlert.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for one number and lets it out only once PredictionText can read it. The OK button and
// Enter both end in accept(), which either shows the reason under the field and stays open, or
// closes the dialog and emits predicted() with the metres. The reason label doubles as the state:
// problem() reads it back, and showProblem() compares with it before changing anything.
PredictionDialog::PredictionDialog(QWidget* parent)
    : QDialog(parent), m_field(new QLineEdit(this)), m_problem(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgOdhad"));
    setWindowTitle(tr("Odhad dopadu – Zorbalet"));
    m_field->setObjectName(QStringLiteral("edtOdhad"));
    m_field->setAlignment(Qt::AlignRight);
    m_field->setMaxLength(20);

    auto* label = new QLabel(tr("Odhad doletu [m]:"), this);
    label->setBuddy(m_field);
    // The allowed range stays in view while typing, unlike a placeholder.
    auto* range =
        new QLabel(tr("0 až %1 m").arg(NumberText::general(PredictionText::kMaximum)), this);
    range->setEnabled(false);
    range->setAlignment(Qt::AlignRight);
    m_problem->setObjectName(QStringLiteral("lblOdhadChyba"));
    m_problem->setAlignment(Qt::AlignRight);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    m_problem->setPalette(warning);
    // Screen readers hear the reason the moment it shows.
    m_problem->setProperty(AccessibleAlert::kProperty, true);
    m_problem->hide();
    auto* hint = new QLabel(tr("Nebo klepněte do obrázku na místo dopadu."), this);
    hint->setEnabled(false);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A reason belongs to what was typed: typing on takes it away.
    connect(m_field, &QLineEdit::textEdited, this, [this] { showProblem({}); });

    auto* form = new QGridLayout;
    form->addWidget(label, 0, 0);
    form->addWidget(m_field, 0, 1);
    form->addWidget(range, 1, 1);
    form->addWidget(m_problem, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size, so it grows by a row when the reason shows and
    // shrinks again when it goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString PredictionDialog::problem() const
{
    // isHidden() looks at the label's own flag, so a reason still counts while the dialog itself
    // is not on screen.
    return m_problem->isHidden() ? QString() : m_problem->text();
}

void PredictionDialog::accept()
{
    const PredictionText::Guess guess = PredictionText::readGuess(m_field->text());
    // Tests whether a number was read, not its value: a guess of 0 m passes.
    if (!guess.metres) {
        showProblem(guess.problem);
        m_field->setFocus();
        // With the refused text selected, the next key typed replaces it.
        m_field->selectAll();
        return;
    }
    showProblem({});
    // Closing comes first, so finished() has already made PredictionView disarm the picture when
    // predicted() goes out.
    QDialog::accept();
    emit predicted(*guess.metres);
}

void PredictionDialog::showProblem(const QString& problem)
{
    if (problem == this->problem())
        return;
    // The text changes before the label shows, so it never appears with an earlier reason.
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}
