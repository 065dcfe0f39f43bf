#pragma once

// The seal control tests: the report world's depot (depots SSZ and RIO, line 3 MSC, user EVA at SSZ,
// master) with its main window, the seal forms registered, and helpers for seal stock and visits.

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "reports/MundoRelatorios.h"
#include "reports/frmRelLacres.h"
#include "seals/Lacres.h"
#include "seals/frmControleLacres.h"
#include "shell/Repasse.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace qv::test {

class TesteLacres : public MundoRelatorios {
protected:
    void SetUp() override
    {
        // Registered before the main window is built, so that their menu items are enabled.
        registraFormulariosLacres();
        registraRelatoriosLacres();
        MundoRelatorios::SetUp();
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        sessao().UsuarioNome = QStringLiteral("EVA MARIA DA SILVA");
        repasse() = Repasse{};
    }

    static constexpr int kMsc = 3;
    static constexpr int kMaersk = 17;
    static constexpr int kSsz = 1;
    static constexpr int kRio = 2;

    // A valid container number (ISO check digit) from ten characters.
    static QString numeroValido(const QString& dez) { return dez + QString::number(DigitoCntr(dez)); }

    qint64 caixa(int arm, int depot, const QString& ref, const QVariant& letras = QVariant(QMetaType::fromType<QString>()))
    {
        return db().scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA, ALC_DT_CRIACAO) "
                                          "VALUES (?, ?, ?, ?, ?) RETURNING ALC_ID"),
                           {arm, depot, ref, letras, QDate(2026, 1, 1)})
            .toLongLong();
    }
    void lacres(qint64 alc, int depot, const QString& letras, int de, int ate, int largura)
    {
        for (int n = de; n <= ate; ++n)
            executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, ?)"),
                    {alc, letras + QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')), n, depot});
    }
    // ACTVY_ID of each seal text, "-" for null, in ITE_ID order: "AB0005=-1".
    QStringList estados(qint64 alc)
    {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT ITE_NUM_LACRE, ACTVY_ID, CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ? ORDER BY ITE_ID"), {alc});
        while (l.proxima())
            r << l.texto(QStringLiteral("ITE_NUM_LACRE")) + QLatin1Char('=') +
                     (l.nulo(QStringLiteral("ACTVY_ID")) ? QStringLiteral("-") : QString::number(l.inteiro(QStringLiteral("ACTVY_ID"))));
        return r;
    }
    int itens(const QString& filtro, const QVariantList& p = {})
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE ") + filtro, p);
    }
    int retiradas() { return conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA")); }

    // Opens the seal control screen of a line the way the user does: the menu item, the line's code in
    // the picker, "&Alterar".
    frmControleLacres* abreControle(const QString& codigo)
    {
        QWidget* picker = abre("mnuCadControleLacres", "frmArmadorLacres");
        if (!picker)
            return nullptr;
        digita(picker, QStringLiteral("txtCodigo"), codigo);
        foca(picker, QStringLiteral("txtArmador"));
        processa();
        clica(picker, QStringLiteral("cmdConsultar"));
        processa();
        auto* f = qobject_cast<frmControleLacres*>(principal->formularioAberto(QStringLiteral("frmControleLacres")));
        EXPECT_NE(f, nullptr);
        return f;
    }

    // The text of a seal list cell.
    static QString celula(QTableWidget* g, int linha, int coluna)
    {
        auto* i = g->item(linha, coluna);
        return i ? i->text() : QString();
    }
};

}  // namespace qv::test
