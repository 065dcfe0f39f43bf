/*
 * Describes the list of empties' shipment schedules as data and leaves its running to
 * reg::FrmNavegacao. definicaoDaLista() fills in the view, the columns, the removal question and
 * the callbacks, and the constructor hands the result to the base class. It is a free function
 * because the base is built before the derived object exists.
 */
#include "planning/frmScheduleExp.h"

#include "planning/dados/Schedules.h"
#include "planning/frmZIRScheduleExp.h"
#include "shell/Sessao.h"

namespace qv::plan {

namespace {

reg::DefinicaoNavegacao definicaoDaLista()
{
    reg::DefinicaoNavegacao def;
    def.nome = QStringLiteral("frmScheduleExp");
    def.titulo = QStringLiteral("Schedule de Embarque");
    def.grade = QStringLiteral("grdSchedule");
    def.tabela = QStringLiteral("V_SCHEDULE_EMBARQUE");
    def.campoId = QStringLiteral("SCHE_EXP_ID");
    using reg::ColunaGrade;
    using reg::TipoColuna;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The order matters, since colunaPergunta points into this list by position. In standard SQL,
    // joining a null with || gives null, so each part of Navio/Viagem goes through COALESCE: a
    // schedule with no voyage still shows its ship before the slash.
    def.colunas = {
        ColunaGrade{QStringLiteral("Id"), QStringLiteral("SCHE_EXP_ID"), QStringLiteral("SCHE_EXP_ID"), 700, false, TipoColuna::numero, direita},
        ColunaGrade{QStringLiteral("Codigo"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_CODE"), 900},
        ColunaGrade{QStringLiteral("Navio"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_NOME"), 2500},
        ColunaGrade{QStringLiteral("Viagem"), QStringLiteral("SCHE_EXP_VIAGEM"), QStringLiteral("SCHE_EXP_VIAGEM"), 1100},
        ColunaGrade{QStringLiteral("Arm"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_CODE"), 800},
        ColunaGrade{QStringLiteral("Porto"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_CODE"), 800},
        ColunaGrade{QStringLiteral("Terminal"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_NOME"), 2200},
        ColunaGrade{QStringLiteral("Booking/OS"), QStringLiteral("BKG_NUMERO"), QStringLiteral("BKG_NUMERO"), 1500},
        // What the removal's question names: ship code and name, voyage.
        ColunaGrade{QStringLiteral("Navio/Viagem"),
                    QStringLiteral("COALESCE(TRIM(NAV_CODE), '') || ' ' || COALESCE(TRIM(NAV_NOME), '') || ' / ' || COALESCE(TRIM(SCHE_EXP_VIAGEM), '')"),
                    QStringLiteral("NAVIO_VIAGEM"), 0, true, TipoColuna::texto, Qt::AlignLeft | Qt::AlignVCenter, false},
    };
    // Heading sorts are the discharge schedules' only.
    def.ordenaPeloCabecalho = false;
    def.topoTwips = 200;
    def.esquerdaPelaTela = true;
    // Counted from 0: Id is 0, Booking/OS is 7 and Navio/Viagem is 8. A column inserted before the
    // last one has to move this number too, or the question names another field.
    def.colunaPergunta = 8;
    def.pergunta = QStringLiteral(" Confirma exclusão, do Navio/Viagem ( ");
    // The login is read when the removal runs, not when the list is built, and the data layer's
    // own result is passed back.
    def.exclui = [](db::Connection& c, qint64 id) { return dados::excluiScheduleEmbarque(c, id, sessao().UsuarioLogin); };
    def.rotinaExclusao = dados::kRotinaScheduleEmbarque;
    def.programaExclusao = QStringLiteral("Schedule");
    def.criaEdicao = [](reg::FrmNavegacao* n) -> reg::FrmEdicao* { return new frmZIRScheduleExp(n); };
    return def;
}

}  // namespace

frmScheduleExp::frmScheduleExp(QWidget* pai) : reg::FrmNavegacao(definicaoDaLista(), pai) {}

}  // namespace qv::plan
