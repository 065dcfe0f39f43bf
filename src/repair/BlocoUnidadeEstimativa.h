#pragma once

// The unit block the estimate screens share (the damage estimate, the sound-unit survey, the
// pre-registration estimates): the frame "Dados do Container" with the container finder and the unit's
// register fields, and the finder's behaviour.
//
// The finder is an editable combo box that, left with typed text that is not one of its entries, lists
// the visits whose number begins with that text ("ABCU 123456-7", "ABCU1234567" and "abcu.12" all read)
// and takes the only one at once; with none or several it stays open for the user's choice (a screen may
// open it only for several, or never, copy the typed text and leave apostrophes out). Which visits
// are listed is the screen's (by default the newest visit of every number). The screen loads the visit
// on `escolhida` and reads `crunId()`; the visit's header for the estimate is dados::cabecalhoEstimativa.
// A screen that reads its list by blocks (`LeBlocoVisitasEstimativa`) shows the first block only and
// reads on as the list is scrolled to its end, so a line's prefix costs one block, not its history.

#include "platform/db/Connection.h"
#include "repair/dados/EstimativaTela.h"

#include <QGroupBox>
#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace qv {

class ComboNome;
class ModeloVisitas;

// The visits a typed prefix lists, in the order the list shows them.
using BuscaVisitasEstimativa = std::function<QList<dados::VisitaDaEstimativa>(db::Connection&, const QString& prefixo)>;
// The same list a block at a time: at most `limite` visits after `depois` (null: the first block).
using LeBlocoVisitasEstimativa = std::function<QList<dados::VisitaDaEstimativa>(db::Connection&, const QString& prefixo,
                                                                                const dados::VisitaDaEstimativa* depois, int limite)>;
// Visits per block of the finder's list (the list shows about ten at a time).
inline constexpr int kVisitasPorBloco = 50;

// What a screen's finder does around its look-up.
struct OpcoesProcuraVisita {
    enum class Lista {
        NenhumaOuVarias,   // the list drops open unless exactly one visit is found
        SoVarias,          // only with several (with none the list stays empty and closed, and the focus goes on)
        Nunca,             // never: the focus stays in the box, where the user drops the list
    };
    Lista abre = Lista::NenhumaOuVarias;
    bool copiaTexto = false;       // the typed text goes to the clipboard before the look-up
    bool copiaSoComTexto = false;  // ... only when it holds more than blanks
    bool tiraApostrofos = false;   // apostrophes are left out of the number, as ".", "-" and blanks
};

class ProcuraVisitaEstimativa : public QObject {
    Q_OBJECT
public:
    explicit ProcuraVisitaEstimativa(QComboBox* combo, LeBlocoVisitasEstimativa bloco = dados::blocoVisitasParaEstimativa);
    ProcuraVisitaEstimativa(QComboBox* combo, BuscaVisitasEstimativa busca);
    // What leaving the box runs (wired by the constructor; a screen may call it for a handed-over number).
    void procura();
    // The chosen visit's CRUN_ID; 0 when none is chosen.
    qint64 crunId() const;
    // While false (a visit is being loaded, the box is locked) leaving the box looks nothing up.
    void ativa(bool sim) { ativo_ = sim; }
    void defineOpcoes(const OpcoesProcuraVisita& o) { opcoes_ = o; }

signals:
    // An entry was chosen (by the user, or by the look-up that found exactly one).
    void escolhida();

private:
    QPointer<QComboBox> combo_;
    ModeloVisitas* modelo_ = nullptr;
    bool ativo_ = true;
    OpcoesProcuraVisita opcoes_;
};

// "Dados do Container": rows 0 to 3 of its grid hold the finder and the unit fields; a screen adds its
// own fields from `proximaLinha()` on.
class BlocoUnidadeEstimativa : public QGroupBox {
public:
    explicit BlocoUnidadeEstimativa(QWidget* pai, LeBlocoVisitasEstimativa bloco = dados::blocoVisitasParaEstimativa);
    BlocoUnidadeEstimativa(QWidget* pai, BuscaVisitasEstimativa busca);

    int proximaLinha() const { return 4; }

    QGridLayout* grade = nullptr;
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblPatio = nullptr, *lblAtividade = nullptr;
    QLineEdit *rozDTManuf = nullptr, *txtMGW = nullptr, *txtCSC = nullptr, *txtCodCarga = nullptr;
    ComboNome *cboMaterial = nullptr, *cboCarga = nullptr;
    QLabel* rotuloFabricacao = nullptr;   // the manufacture month's label (its caption differs by screen)
    ProcuraVisitaEstimativa* procura = nullptr;

private:
    void monta();
};

}  // namespace qv
