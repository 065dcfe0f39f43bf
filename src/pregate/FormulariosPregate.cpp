/*
 * Fills the program's form registry with a factory for each pre-gate window, so that a window is
 * built when its name is opened. It also joins the damage pre-estimate screen to its line editor
 * and to the EIR query, which lets those screens work together through callbacks. The registration
 * has to run before one of these names is opened.
 */
#include "pregate/FormulariosPregate.h"

#include "pregate/autorizacao/frmConsRecusas.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "pregate/estimativa/frmEstimativasPre.h"
#include "pregate/estimativa/frmEstimativasPreOk.h"
#include "pregate/estimativa/frmItemEstPre.h"
#include "pregate/frmPreCadReceb.h"
#include "pregate/frmPreCadastro.h"
#include "pregate/frmZIRPreCadReceb.h"
#include "pregate/frmZIRPreCadastro.h"
#include "repair/frmConsERI.h"
#include "shell/Formularios.h"

#include <QComboBox>
#include <QPushButton>

namespace qv {

namespace {

// The damage pre-estimate screen's line editor, opened with what the screen shows.
QWidget* abreEditorDaTela(QWidget* tela, ModoItemPre modo, const TelaPreParaItem& v)
{
    AberturaItemPre a;
    a.novo = modo == ModoItemPre::Novo;
    // Without a current line the editor gets id 0; the mode, not this id, decides whether a line
    // is new.
    a.itesId = v.linha ? v.linha->itesId : 0;
    a.precadId = v.precadId;
    a.esmtId = v.esmtId;
    a.armId = v.armId;
    a.armCode = v.armCode;
    a.armador = v.cliente == QLatin1String("Armador");
    a.unidade = v.unidade;
    a.tamanho = v.tamanho;
    a.cntrId = v.cntrId;
    a.codProprio = v.codProprio;
    a.taxaSeca = v.valorHora;
    a.taxaMaquina = v.valorHoraMaq;
    a.referencia = v.numero;
    a.antesDeGravar = v.antesDeGravarLinha;
    // The screen's own callback goes along, so the screen learns of a stored line through
    // aoGravarLinha.
    return abreItemEstPre(tela, a, v.aoGravarLinha);
}

frmEstimativasPre* novaEstimativaPre()
{
    auto* f = new frmEstimativasPre;
    // The EIR query of the unit on screen, for the line's web service.
    QObject::connect(f->cmdeEIR, &QPushButton::clicked, f, [f] {
        // The owner and unit are read at the click, not when the window is built, so the query
        // follows what the screen then shows.
        ConsultaEIR(f, f->armId(), f->cboContainer->currentText(), PartesDoTipo::Independentes);
    });
    return f;
}

}  // namespace

void registraFormulariosPregate()
{
    registraFormulario(QStringLiteral("frmPreCadastro"), [] { return new frmPreCadastro; });
    registraFormulario(QStringLiteral("frmZIRPreCadastro"), [] { return new frmZIRPreCadastro; });
    registraFormulario(QStringLiteral("frmPreCadReceb"), [] { return new frmPreCadReceb; });
    registraFormulario(QStringLiteral("frmZIRPreCadReceb"), [] { return new frmZIRPreCadReceb; });
    registraFormulario(QStringLiteral("frmAutPrecadRec"), [] { return new frmAutPrecadRec; });
    registraFormulario(QStringLiteral("frmEstimativasPre"), [] { return novaEstimativaPre(); });
    registraFormulario(QStringLiteral("frmEstimativasPreOk"), [] { return new frmEstimativasPreOk; });
    registraFormulario(QStringLiteral("frmConsRecusas"), [] { return new frmConsRecusas; });
    // Hands the editor over as a function, so the code that calls it needs no knowledge of this
    // one.
    defineAbridorItemPre(abreEditorDaTela);
}

}  // namespace qv
