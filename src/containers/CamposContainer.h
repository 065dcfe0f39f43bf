#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <initializer_list>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class Preenchimento;

// What the container records screens share about their fields.

// The look-up test of a typed container number (normalised): "Numero errado !" unless it has exactly
// 11 characters, then the form and check-digit tests ("Número errado !", "Digito errado !"; the table
// digit for owner "HLCU"). Empty when the number passes.
QString falhaNumeroDigitado(const QString& numero);

// The manufacture month box: a whole number from 1 to 12.
bool mesValido(const QString& texto);
// The manufacture year box: "01/01/" and the year read as a date; one or two digits take the
// century of the two-digit-year rule ("95" is 1995, "0" is 2000).
bool anoValido(const QString& texto);
// The first day of the month the two boxes name; invalid when they name none.
QDate dataFabricacao(const QString& mes, const QString& ano);

// A number as the boxes show it ("2200", "2200.5"); empty for null.
QString textoDoNumero(const QVariant& v);
// A number typed in a box, read in the workstation's number format, then the Brazilian one, then with
// a point before the decimals ("2200,5", "2.200,50" and "2200.5" all read); an invalid QVariant when
// the text is not a number. An empty box gives a null QVariant.
QVariant numeroDaCaixa(const QString& texto);
// A stored number as a weight or amount box shows it: as the workstation writes a number, without
// thousands separator; empty for null.
QString numeroComoNaCaixa(const QVariant& v);
// Fills a weight or amount box from a stored number through the form's fill place, whole even when it
// is longer than the box takes from the keys: while the box shows it, the save reads the stored number
// itself (lugar.valor). Null empties the box.
void preencheNumero(Preenchimento& lugar, QLineEdit* caixa, const QVariant& v);

// A container-number box: 13 characters, F4 pastes the last accepted number into it.
void preparaCaixaCntr(QLineEdit* caixa);

// A container-number box as it is left for `novoFoco`: its text normalised in place, then tested as
// the look-up tests it. A number that fails is said and the focus stays in the box; an accepted one is
// copied for F4. Returns the accepted number: empty when the box is empty, when it failed, or when the
// focus goes to one of `semProcura` (the buttons that clear or close the form look nothing up).
QString aceitaNumeroCntr(QLineEdit* caixa, QWidget* novoFoco, std::initializer_list<const QWidget*> semProcura);

// The manufacture month and year boxes as they are left: a wrong value disables `gravar`, says "Mes
// errado !" or "Ano errado !" and keeps the focus in its box; a right one enables the save again. An
// empty box is let go (the save asks for it).
void confereFabricacaoAoSair(QLineEdit* mes, QLineEdit* ano, QPushButton* gravar);

}  // namespace qv
