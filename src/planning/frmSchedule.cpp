#include "planning/frmSchedule.h"

#include "common/Banco.h"
#include "planning/dados/Schedules.h"
#include "planning/frmZIRSchedule.h"

namespace qv::plan {

namespace {

reg::DefinicaoNavegacao definicaoDaLista()
{
    const db::Dialect& d = banco().dialect();
    reg::DefinicaoNavegacao def;
    // A snapshot: a heading sorts it in memory; it is read again after a removal here or a save in
    // the edit form.
    def.retrato = true;
    def.nome = QStringLiteral("frmSchedule");
    def.titulo = QStringLiteral("Schedule de Descarga");
    def.grade = QStringLiteral("grdSchedule");
    def.tabela = QStringLiteral("V_SCHEDULE_DESCARGA");
    def.campoId = QStringLiteral("SCHE_ID");
    using reg::ColunaGrade;
    using reg::TipoColuna;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    def.colunas = {
        ColunaGrade{QStringLiteral("Id"), QStringLiteral("SCHE_ID"), QStringLiteral("SCHE_ID"), 700, false, TipoColuna::numero, direita},
        ColunaGrade{QStringLiteral("Codigo"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_CODE"), 900},
        ColunaGrade{QStringLiteral("Navio"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_NOME"), 2500},
        ColunaGrade{QStringLiteral("Viagem"), QStringLiteral("SCHE_VIAGEM"), QStringLiteral("SCHE_VIAGEM"), 1100},
        ColunaGrade{QStringLiteral("Terminal"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_NOME"), 2200},
        ColunaGrade{QStringLiteral("Dt.Oper.Navio"), QStringLiteral("SCHE_OPR_NAVIO"), QStringLiteral("SCHE_OPR_NAVIO"), 1700, false,
                    TipoColuna::dataHora},
        ColunaGrade{QStringLiteral("Qtd.20"), QStringLiteral("SCHE_20QTD"), QStringLiteral("SCHE_20QTD"), 700, false, TipoColuna::numero, direita},
        ColunaGrade{QStringLiteral("Qtd.40"), QStringLiteral("SCHE_40QTD"), QStringLiteral("SCHE_40QTD"), 700, false, TipoColuna::numero, direita},
        // The starting order, newest operation first: minutes before a far date grow as the
        // operation gets older, so the list's ascending order is the operations' descending one.
        ColunaGrade{QStringLiteral("Ordem"), d.diferencaMinutos(QStringLiteral("'3000-01-01 00:00:00'"), QStringLiteral("SCHE_OPR_NAVIO")),
                    QStringLiteral("ORDEM_OPERACAO"), 0, true, TipoColuna::numero},
        // What the removal's question names: ship code and name, voyage.
        ColunaGrade{QStringLiteral("Navio/Viagem"),
                    QStringLiteral("COALESCE(TRIM(NAV_CODE), '') || ' ' || COALESCE(TRIM(NAV_NOME), '') || ' / ' || COALESCE(TRIM(SCHE_VIAGEM), '')"),
                    QStringLiteral("NAVIO_VIAGEM"), 0, true, TipoColuna::texto, Qt::AlignLeft | Qt::AlignVCenter, false},
    };
    def.colunaOrdem = 8;
    def.topoTwips = 200;
    def.esquerdaPelaTela = true;
    def.colunaPergunta = 9;
    def.pergunta = QStringLiteral(" Confirma exclusão, do Navio/Viagem ( ");
    // A schedule another workstation removed meanwhile is deleted again (nothing left to delete) and the
    // removal asked for is logged all the same.
    def.exclui = [](db::Connection& c, qint64 id) {
        dados::excluiScheduleDescarga(c, id);
        return true;
    };
    def.rotinaExclusao = dados::kRotinaScheduleDescarga;
    def.programaExclusao = QStringLiteral("Schedule");
    def.criaEdicao = [](reg::FrmNavegacao* n) -> reg::FrmEdicao* { return new frmZIRSchedule(n); };
    return def;
}

}  // namespace

frmSchedule::frmSchedule(QWidget* pai) : reg::FrmNavegacao(definicaoDaLista(), pai) {}

}  // namespace qv::plan
