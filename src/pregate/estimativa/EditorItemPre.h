#pragma once

// How the pre-gate estimate screen opens its line editor: with the mode (a new line, or the line the
// grid stands on) and a record of the screen's values, never by looking at which control of the screen
// is active. The editor registers its opener once (defineAbridorItemPre); the screen stays disabled
// while the editor lives and takes its reload back through the record's callback.

#include "repair/dados/EstimativaTela.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace qv {

enum class ModoItemPre { Novo, Alteracao };

// What the editor needs of the screen, taken when it opens.
struct TelaPreParaItem {
    qint64 precadId = 0;
    QString numero;              // the unit number as the screen shows it ("MSCU 123456-5")
    qint64 esmtId = 0;           // the revision the lines go under
    int revisao = 0;
    qint64 armId = 0;            // the unit's shipping line
    QString armCode, armType;    // ARM_CODE, ARM_TYPE ("L" leasing)
    QString cliente;             // "Armador" or "Leasing"
    double valorHora = 0;        // structure labour rate (txtHH)
    double valorHoraMaq = 0;     // machinery labour rate (txtHHMaq)
    bool reefer = false;
    QString tamanho;             // CNTR_TAM
    QString unidade;             // ARM_UND
    qint64 cntrId = 0;
    int codProprio = 0;          // ARM_COD_PROPRIO
    std::optional<dados::LinhaDaGrade> linha;   // the grid's current line (Alteracao)
    int proximoItem = 1;         // the number a new line shows until its save takes the real one
    // The editor calls it after each line it saves: the screen marks unsaved lines and reloads.
    std::function<void()> aoGravarLinha;
    // The editor calls it once a line's checks pass, before the write: the screen marks unsaved
    // lines, so that "&Novo" refuses also after a write that failed.
    std::function<void()> antesDeGravarLinha;
};

// The editor's opener: builds and shows it (modeless, deleted when closed) and returns it.
using AbridorItemPre = std::function<QWidget*(QWidget* tela, ModoItemPre modo, const TelaPreParaItem& valores)>;
void defineAbridorItemPre(AbridorItemPre abridor);

// An editor whose opening stopped at its own notice (a stored line whose service has no kind of
// calculation) sets this property true: the screen then stays enabled.
inline constexpr char kAberturaInterrompida[] = "qvAberturaInterrompida";

// Opens the editor for the screen and keeps the screen disabled until the editor is gone (unless its
// opening stopped). nullptr when no editor is registered.
QWidget* abreItemPre(QWidget* tela, ModoItemPre modo, const TelaPreParaItem& valores);

}  // namespace qv
