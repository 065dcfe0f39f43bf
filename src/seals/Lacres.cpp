/*
 * Registers the seal forms by name and composes the text receipt for withdrawn seals. The receipt
 * is built as a list of lines for a width of 48 characters and returned as a document; printing it
 * is left to the caller.
 */
#include "seals/Lacres.h"

#include "common/Texto.h"
#include "seals/dados/Lacres.h"
#include "seals/frmArmadorLacres.h"
#include "seals/frmControleLacres.h"
#include "shell/Formularios.h"

#include <cmath>

namespace qv {

// No form is created here: each function builds a new one when it is called.
void registraFormulariosLacres()
{
    registraFormulario(QStringLiteral("frmArmadorLacres"), [] { return new frmArmadorLacres; });
    registraFormulario(QStringLiteral("frmControleLacres"), [] { return new frmControleLacres; });
    dados::registraProcedimentosLacres();
}

impressao::DocumentoTexto comprovanteRetiradaLacres(const DadosComprovanteLacres& d)
{
    const QString tracos(48, QLatin1Char('-'));
    const QString assinatura = QStringLiteral("    ") + QString(40, QLatin1Char('-'));
    impressao::DocumentoTexto doc(QStringLiteral("Comprovante de Retirada de Lacres"));
    doc.defineFonte({impressao::kFonteTexto, 8, false});
    // Trims before cutting, so leading blanks do not use up the limit. A 15-character label plus
    // 33 fills the 48 columns, and the 16 of "    ASSINATURA: " plus 28 end level with the
    // signature rule at 44.
    auto corta = [](const QString& t, int n) { return aparaEspacos(t).left(n); };
    // Seal numbers are doubles, rounded and written in 'f' format without decimals: 1234567 prints
    // in full, where the default format would give "1.23457e+06". The empty strings become blank
    // lines that leave room to sign.
    const QStringList linhas{
        tracos,
        CentralizaTexto(aparaEspacos(d.empresa).left(48), 48),
        tracos,
        CentralizaTexto(QStringLiteral("COMPROVANTE DE RETIRADA DE LACRES AVULSOS"), 48),
        tracos,
        QStringLiteral("DEPOSITO     = ") + corta(d.depositoCodigo, 4) + QLatin1Char('-') + corta(d.depositoNome, 25),
        tracos,
        QStringLiteral("DATA         = ") + d.data + QStringLiteral(" - HORA = ") + d.hora,
        QStringLiteral("ARMADOR      = ") + corta(d.armadorCodigo, 4) + QLatin1Char('-') + corta(d.armadorNome, 25),
        QString(),
        QStringLiteral("REF.CAIXA    = ") + corta(d.referencia, 33),
        QStringLiteral("LETRA        = ") + aparaEspacos(d.letras),
        QStringLiteral("NUM. INICIAL = ") + QString::number(std::round(d.inicial), 'f', 0),
        QStringLiteral("NUM. FINAL   = ") + QString::number(std::round(d.final_), 'f', 0),
        QStringLiteral("NOME         = ") + corta(d.nome, 33),
        QStringLiteral("EMPRESA      = ") + corta(d.empresaRetirador, 33),
        QStringLiteral("OBSERVACAO   = ") + corta(d.observacao, 33),
        QString(), QString(), QString(), QString(),
        assinatura,
        QStringLiteral("    ASSINATURA: ") + corta(d.nome, 28),
        QString(), QString(), QString(), QString(),
        assinatura,
        QStringLiteral("    ASSINATURA: ") + corta(d.usuario, 28),
        QString(), QString(),
    };
    for (const QString& l : linhas)
        doc.imprime(l);
    return doc;
}

}  // namespace qv
