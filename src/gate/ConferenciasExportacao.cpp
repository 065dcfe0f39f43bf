/*
 * Judges values the caller has already read and answers with an enum, an optional or a text, so
 * nothing here opens a message box or keeps state between calls. The refusal functions answer with
 * an empty text when the unit passes, and the caller tests for that before showing anything. The
 * functions at the end only describe register tables as code/name pairs, for a form to hand to its
 * pair controls.
 */
#include "gate/ConferenciasExportacao.h"

#include <QStringList>

namespace qv::portaria {

StatusEstrutura regraDoStatusEstrutura(const QString& codigoLinhaSaida, const QString& status)
{
    static const QStringList livres = {QStringLiteral("CSAV"), QStringLiteral("LIB"), QStringLiteral("MON"), QStringLiteral("CPLB"),
                                       QStringLiteral("CPBL")};
    const QString codigo = codigoLinhaSaida.trimmed();
    // These lines are answered before the status is looked at, so "LIB" with status "OK" still
    // gives Avisa, never Passa.
    if (codigo.isEmpty() || livres.contains(codigo))
        return StatusEstrutura::Avisa;
    return status.trimmed() == QLatin1String("OK") ? StatusEstrutura::Passa : StatusEstrutura::Recusa;
}

QString textoStatusEstrutura(const QString& nome)
{
    return QStringLiteral("Conteiner no Status (") + nome + QStringLiteral(")!");
}

StatusMaquinario regraDoStatusMaquinario(const QString& statusMaq)
{
    const QString s = statusMaq.trimmed();
    if (s.isEmpty())
        return StatusMaquinario::SemStatus;
    if (s == QLatin1String("PO") || s == QLatin1String("PB") || s == QLatin1String("PS"))
        return StatusMaquinario::Passa;
    return StatusMaquinario::Recusa;
}

QString textoStatusMaquinario(const QString& nome)
{
    return QStringLiteral("Conteiner Reefer no Status (") + nome + QStringLiteral(")!");
}

std::optional<int> diasDePtiVencido(const QString& statusMaq, bool jaLiberada, const std::optional<int>& tempoPti, const QDate& dataPti,
                                    const QDate& hoje)
{
    // The test that tempoPti holds a value must stay ahead of its dereference. A validity of zero
    // or less counts as none.
    if (jaLiberada || statusMaq.trimmed() != QLatin1String("PO") || !tempoPti || *tempoPti <= 0 || !dataPti.isValid())
        return std::nullopt;
    // With a validity of 30, a PTI of 1 March is reported from 31 March (30 days) and not on 30
    // March (29). A PTI dated after hoje gives a negative count and so stays silent.
    const int dias = int(dataPti.daysTo(hoje));
    if (dias < *tempoPti)
        return std::nullopt;
    return dias;
}

QString textoPtiVencido(int dias)
{
    return QStringLiteral("PTI Vencido = ") + QString::number(dias) + QStringLiteral(" dias ");
}

QString recusaDeTestado(const QString& tamanho, double payload)
{
    const bool vinte = tamanho.trimmed() == QLatin1String("20");
    // The limit itself is refused: 23999 fails for a 20-foot unit and 24000 passes. Any size but
    // "20", even a blank one, is held to 30479 and called 40 in the text.
    if (payload > (vinte ? 23999 : 30479))
        return {};
    return vinte ? QStringLiteral("Container 20 não e Testado !") : QStringLiteral("Container 40 não e Testado !");
}

QString recusaDeTestadoExterna(const QString& tamanho, double payload)
{
    const QString t = tamanho.trimmed();
    if (t == QLatin1String("20"))
        return payload >= 23999 ? QString() : QStringLiteral("Container de 20 não e Testado !");
    if (t == QLatin1String("40"))
        return payload >= 30479 ? QString() : QStringLiteral("Container de 40 não e Testado !");
    return QStringLiteral("Tipo do Container sem definição do tamanho !");
}

QString recusaDeClassificacao(const QString& conCarga, qint64 cargaBooking, qint64 cargaUnidade, const QString& nomeCargaUnidade,
                              const QString& nomeCargaBooking)
{
    // The classes are compared by id; the names serve only the message.
    if (conCarga.trimmed() != QLatin1String("S") || cargaBooking == cargaUnidade)
        return {};
    return QStringLiteral("Classificação do Container para ( ") + nomeCargaUnidade.trimmed() + QStringLiteral(" )  Booking classificado para ( ") +
           nomeCargaBooking.trimmed() + QStringLiteral(" ) !");
}

bool agendamentoAberto(const QString& status)
{
    // The status is compared untrimmed, so "NORMAL " with a trailing blank answers false.
    return status == QLatin1String("NORMAL") || status == QLatin1String("RE-AGENDADO");
}

double numeroDoRotulo(const QString& texto)
{
    // "23,5" becomes "023.5" and reads 23.5. Text that is no number after the change reads 0:
    // "1.234,5" ends up with two points, so a label must carry no thousands separator.
    return QString(QStringLiteral("0") + texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

DefinicaoPar parArmadorExportacao()
{
    // Designated initializers must follow the member order of DefinicaoPar; members left out keep
    // their defaults.
    return {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
            .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T'")};
}

DefinicaoPar parClienteExportacao()
{
    return {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"), .campoNome = QStringLiteral("CLIENTE_NOME"),
            .campoId = QStringLiteral("CLIENTE_ID"), .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true};
}

DefinicaoPar parDepositoExportacao()
{
    return {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"), .campoNome = QStringLiteral("DEPOT_NOME"),
            .campoId = QStringLiteral("DEPOT_ID")};
}

DefinicaoPar parTransportadoraExportacao()
{
    return {.tabela = QStringLiteral("TRANSPORT"), .campoCodigo = QStringLiteral("TRANSP_CODE"), .campoNome = QStringLiteral("TRANSP_NOME"),
            .campoId = QStringLiteral("TRANSP_ID"), .condicao = QStringLiteral("TRANSP_ATIVO is null"), .soComTexto = true};
}

}  // namespace qv::portaria
