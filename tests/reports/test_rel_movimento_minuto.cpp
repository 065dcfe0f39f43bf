// The movement reports whose period is given to the minute (movement type, discharge and shipment of
// empties, general movement, carrier): a period ending at a minute covers that whole minute, whatever
// seconds the end picker holds unseen, and stops at the next minute.
#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"
#include "shell/Formularios.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Drives each report form through its real menu entry against a table of cases. A case fills the
// form's required choices once; the test then rewrites one container's movement time in the
// database and prints again with the form left untouched. A change in the listed rows can
// therefore come only from the moved timestamp, not from a changed filter.
class RelatoriosMovimentoMinuto : public MundoRelatorios {
protected:
    // Sets the text before emitting the signal, so whatever fills the list can already read the
    // part typed, then takes the first entry. An empty result fails here, naming the combo.
    void escolhePorNome(QWidget* f, const char* nome, const QString& parte)
    {
        auto* c = qobject_cast<ComboNome*>(combo(f, nome));
        ASSERT_NE(c, nullptr);
        c->setEditText(parte);
        emit c->abrindoLista();
        ASSERT_GT(c->count(), 0) << nome;
        c->setCurrentIndex(0);
    }
    void opcao(QWidget* f, const char* nome) { acha<QRadioButton>(f, QString::fromLatin1(nome))->setChecked(true); }
};

TEST_P(RelatoriosMovimentoMinuto, AMovementInThePeriodsLastMinuteIsListed)
{
    struct Caso {
        const char *menu, *formulario, *inicio, *fim;
        // Runs on the freshly opened form, before the period is set.
        std::function<void(QWidget*)> prepara;
        // The container whose row is moved, and the CNTR_RUN column holding its time: DATA_IN for
        // entries, DATA_OUT for the discharge and shipment case.
        const char *unidade, *coluna;
        int hora, minuto;
    };
    const Caso casos[] = {
        {"mnuRelTpEnt", "frmRelTpEntrada", "dtpEnt01", "dtpEnt02",
         [&](QWidget* f) {
             auto* a = qobject_cast<ComboNome*>(combo(f, "cboAtividade"));
             emit a->abrindoLista();
             // Picks by stored id, not position. On an unfilled list findData gives -1, which
             // would clear the choice, hence the signal first.
             a->setCurrentIndex(a->findData(qlonglong(3)));
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
         },
         "MSCU1000002", "DATA_IN", 10, 0},
        {"mnuRelDesEmbVz", "frmRelEmbDesc", "dtpEnt01", "dtpEnt02",
         [&](QWidget* f) {
             combo(f, "cboAtividade")->setCurrentIndex(1);
             codigo(f, "txtTerminal", QStringLiteral("LIBRA"), "txtCodCliente");
             codigo(f, "txtCodCliente", QStringLiteral("MAERSKLINE"), "txtCodTransp");
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "dtpEnt01");
         },
         "MAEU1000004", "DATA_OUT", 9, 0},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", "dtpEnt01", "dtpEnt02",
         [&](QWidget* f) {
             escolhe(f, "cbomov", 0);
             opcao(f, "optISO");
             marca(f, {3, 17});
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "txtDoc");
         },
         "MSCU1000001", "DATA_IN", 8, 0},
        {"mnuRelTransport", "frmRelTransportadora", "dtpIni", "dtpFim",
         [&](QWidget* f) {
             escolhePorNome(f, "cboTransp", QStringLiteral("MARIM"));
             opcao(f, "optEnt");
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
         },
         "MSCU1000002", "DATA_IN", 10, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        QWidget* f = abre(c.menu, c.formulario);
        ASSERT_NE(f, nullptr);
        c.prepara(f);
        // A column name cannot be a bound parameter, so it is spliced into the text; the time and
        // the number stay bound.
        const QString mover = QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_NUMERO = ?").arg(QLatin1String(c.coluna));
        const QString unidade = QString::fromLatin1(c.unidade);
        // The end picker shows hh:mm and holds 20 seconds the user does not see.
        acha<QDateTimeEdit>(f, QString::fromLatin1(c.inicio))->setDateTime(emD(0, 0, 0));
        acha<QDateTimeEdit>(f, QString::fromLatin1(c.fim))->setDateTime(emD(0, c.hora, c.minuto, 20));
        // For an end of 10:00:20, a movement at 10:00:59 is listed and one at 10:01:00 is not. The
        // minute plus one must stay below 60, so a case cannot end at minute 59.
        const struct {
            QDateTime momento;
            QStringList lista;
        } momentos[] = {{emD(0, c.hora, c.minuto, 59), {unidade}}, {emD(0, c.hora, c.minuto + 1, 0), {}}};
        for (const auto& m : momentos) {
            SCOPED_TRACE(m.momento.toString(QStringLiteral("HH:mm:ss")).toStdString());
            // Both passes update the same row, the second overwriting the first.
            executa(mover, {m.momento, unidade});
            prompts.limpa();
            confere(f, "cmdImprimir", m.lista);
        }
        fechaFormulario(f);
        processa();
    }
}

QV_NOS_DOIS_BANCOS(RelatoriosMovimentoMinuto);

}  // namespace
