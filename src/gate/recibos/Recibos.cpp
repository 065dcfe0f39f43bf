#include "gate/recibos/Recibos.h"

#include "common/Banco.h"
#include "common/Falha.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/dados/Configuracao.h"
#include "gate/dados/Recibos.h"
#include "gate/recibos/Composicao.h"
#include "platform/printing/Impressao.h"
#include "platform/qr/CodigoQr.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <functional>

namespace qv {

namespace {

const QString kVisitaNaoEncontrada = QStringLiteral("Visita não encontrada para o recibo de intercâmbio !");
const QString kImpressaoCancelada = QStringLiteral("Impressão cancelada: a movimentação está gravada e o intercâmbio não foi impresso !");

// The description of a failure, without its number: what the gate documents show.
QString descricao(const std::exception& e)
{
    if (const auto* i = dynamic_cast<const impressao::ErroImpressao*>(&e))
        return i->descricao;
    if (const auto* q = dynamic_cast<const qr::ErroQr*>(&e))
        return q->descricao;
    return descricaoDaFalha(e);
}

// What Cancelar in the print dialog does: print on the program's current printer all the same, or
// print nothing.
enum class AoCancelar { ImprimeNaAtual, NaoImprime };

// What a printer picked in the dialog does: it serves this print only (the second gate-out layout), or
// it stays the program's current printer, where the next dialog opens and the next document prints
// (the first-layout receipts: the dialog is one for the whole run). The system's default printer stays
// as it is either way.
enum class EscolhaDoRecibo { SoEstaImpressao, FicaAtual };

// Where a receipt goes: the printer picked in the dialog for this print (Cancelar: the current
// printer, or nowhere), or the configured printer.
std::optional<impressao::Destino> destinoDoRecibo(const OpcoesRecibo& o, AoCancelar cancelar = AoCancelar::ImprimeNaAtual,
                                                  EscolhaDoRecibo escolha = EscolhaDoRecibo::SoEstaImpressao)
{
    if (o.escolheImpressora) {
        if (auto d = impressao::escolheDestino(o.pai, impressao::impressoraAtual())) {
            if (escolha == EscolhaDoRecibo::FicaAtual && !d->impressora.isEmpty())
                impressao::defineImpressoraAtual(d->impressora);
            return *d;
        }
        if (cancelar == AoCancelar::NaoImprime)
            return std::nullopt;
    } else {
        SelecionaImpressora();
    }
    return impressao::Destino{impressao::impressoraAtual(), {}};
}

enum class Sentido { Entrada, Saida };

// How often the dialog shows for the copies of one receipt: before each copy (each copy is its own call
// of the receipt printer), or once for all (the sale, whose screen asks for the printer itself).
enum class DialogoDasCopias { PorCopia, UmaVez };

// Composes the receipt, then prints it as many times as `copias` answers once the printer is known
// (each a job of its own). Returns the copies printed.
int imprimeRecibo(Sentido sentido, int crunId, const std::function<int()>& copias, const OpcoesRecibo& opcoes, AoCancelar cancelar,
                  DialogoDasCopias dialogo = DialogoDasCopias::PorCopia)
{
    OpcoesRecibo o = opcoes;
    o.escolheImpressora = o.escolheImpressora || sessao().EscolheImpressora == QLatin1String("T");
    // The receipt is composed before the dialog and printed from its own data: the screen stays
    // until the print is through.
    FormularioOcupado ocupado(o.pai);
    try {
        db::Connection& c = banco();
        const QString emissor = sessao().UsuarioNome;
        const auto doc = sentido == Sentido::Entrada ? recibos::reciboEntrada(c, crunId, emissor)
                                                     : recibos::reciboSaida(c, crunId, emissor);
        if (!doc) {
            erro(kVisitaNaoEncontrada);
            return 0;
        }
        const auto destino = destinoDoRecibo(o, cancelar, EscolhaDoRecibo::FicaAtual);
        if (!destino) {
            informacao(kImpressaoCancelada);
            return 0;
        }
        const int n = copias();
        if (n <= 0)
            return 0;
        if (!o.escolheImpressora || dialogo == DialogoDasCopias::UmaVez) {
            impressao::imprime(*doc, *destino, n);
            return n;
        }
        impressao::imprime(*doc, *destino);
        for (int feitas = 1; feitas < n; ++feitas) {
            // A later copy cancelled where Cancelar prints nothing ends the run with what was printed.
            const auto proximo = destinoDoRecibo(o, cancelar, EscolhaDoRecibo::FicaAtual);
            if (!proximo)
                return feitas;
            impressao::imprime(*doc, *proximo);
        }
        return n;
    } catch (const std::exception& e) {
        avisaImpressaoNaoFeita(kDocumentoIntercambio, e, o.reimpressao ? MomentoImpressao::Reimpressao : MomentoImpressao::AposGravar);
        return 0;
    }
}

// The same `copias` times; no copy asked for, nothing is composed and no dialog opens.
int imprimeRecibo(Sentido sentido, int crunId, int copias, const OpcoesRecibo& o, AoCancelar cancelar = AoCancelar::ImprimeNaAtual)
{
    if (copias <= 0)
        return 0;
    return imprimeRecibo(sentido, crunId, [copias] { return copias; }, o, cancelar);
}

// The report engine's receipt of the visit, straight to the system's default printer (or shown in
// the preview window first, under the report's own title: the receipt sets no window title).
int imprimeRelatorio(const QString& relatorio, int crunId, QWidget* pai, MomentoImpressao momento, bool previa = false)
{
    FormularioOcupado ocupado(pai);
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineArquivo(report::caminhoRelatorio(relatorio));
        r.defineSelecao(QStringLiteral("{CNTR_RUN.CRUN_ID} = {?Visita}"));
        r.defineParametro(QStringLiteral("Visita"), crunId);
        r.defineDestino(previa ? report::ControleRelatorio::Destino::Janela : report::ControleRelatorio::Destino::Impressora);
        r.executa(pai);
        return 1;
    } catch (const std::exception& e) {
        avisaImpressaoNaoFeita(kDocumentoIntercambio, e, momento);
        return 0;
    }
}

}  // namespace

QString textoImpressaoNaoFeita(const QString& documento, const QString& motivo, MomentoImpressao momento)
{
    QString texto = QStringLiteral("Não foi possível imprimir ") + documento;
    if (!motivo.trimmed().isEmpty())
        texto += QStringLiteral(": ") + motivo.trimmed();
    if (momento == MomentoImpressao::AposGravar)
        texto += QStringLiteral("\nA gravação foi concluída: os dados estão gravados no banco de dados.");
    return texto;
}

void avisaImpressaoNaoFeita(const QString& documento, const QString& motivo, MomentoImpressao momento, const QString& titulo)
{
    erro(textoImpressaoNaoFeita(documento, motivo, momento), titulo);
}

void avisaImpressaoNaoFeita(const QString& documento, const std::exception& falha, MomentoImpressao momento, const QString& titulo)
{
    avisaImpressaoNaoFeita(documento, descricao(falha), momento, titulo);
}

void SelecionaImpressora()
{
    const QString nome = dados::impressoraBobina(banco());
    if (nome.isEmpty())
        return;
    for (const QString& instalada : impressao::impressorasInstaladas()) {
        if (instalada.toUpper() == nome) {
            impressao::defineImpressoraAtual(instalada);
            return;
        }
    }
}

bool ImprimeEIREntrada(int crunId, const OpcoesRecibo& opcoes)
{
    OpcoesRecibo o = opcoes;
    o.reimpressao = true;
    return imprimeRecibo(Sentido::Entrada, crunId, 1, o) == 1;
}

bool ImprimeEIRSaida(int crunId, const OpcoesRecibo& opcoes)
{
    OpcoesRecibo o = opcoes;
    o.reimpressao = true;
    return imprimeRecibo(Sentido::Saida, crunId, 1, o) == 1;
}

namespace {

bool imprimeSaidaModelo2(int crunId, QWidget* pai, MomentoImpressao momento)
{
    FormularioOcupado ocupado(pai);
    try {
        const auto doc = recibos::reciboSaidaModelo2(banco(), crunId);
        if (!doc)
            return false;
        impressao::imprime(*doc, *destinoDoRecibo({.escolheImpressora = true, .pai = pai}));
        return true;
    } catch (const std::exception& e) {
        avisaImpressaoNaoFeita(kDocumentoIntercambio, e, momento);
        return false;
    }
}

}  // namespace

bool ImprimeEIRSaidaModelo2(int crunId, QWidget* pai)
{
    return imprimeSaidaModelo2(crunId, pai, MomentoImpressao::AposGravar);
}

bool ImprimeAutorizacaoVistoria(int precadId)
{
    try {
        const auto doc = recibos::autorizacaoVistoria(banco(), precadId);
        if (!doc)
            return false;
        impressao::imprime(*doc, *destinoDoRecibo({}));
        return true;
    } catch (const std::exception& e) {
        // Printed after the pre-registration's save; this ticket's failures have always been told
        // without a title.
        avisaImpressaoNaoFeita(kDocumentoAutorizacaoVistoria, e, MomentoImpressao::AposGravar, QString());
        return false;
    }
}

int ImprimeIntercambio(int crunId, Intercambio tipo, const OpcoesRecibo& opcoes)
{
    // The rental release compares the mode exactly, as the configuration file gives it.
    const QString modo = tipo == Intercambio::SaidaLocacao ? sessao().ModoImpressao : sessao().ModoImpressao.trimmed().toUpper();
    const bool entrada = tipo == Intercambio::Entrada || tipo == Intercambio::EntradaPrevia || tipo == Intercambio::EntradaLocacao ||
                         tipo == Intercambio::EntradaLeasing;
    const Sentido sentido = entrada ? Sentido::Entrada : Sentido::Saida;
    const MomentoImpressao momento = opcoes.reimpressao ? MomentoImpressao::Reimpressao : MomentoImpressao::AposGravar;
    switch (tipo) {
    case Intercambio::EntradaLeasing:
        return imprimeRecibo(Sentido::Entrada, crunId, 1, opcoes);
    case Intercambio::SaidaModelo2:
        return imprimeSaidaModelo2(crunId, opcoes.pai, momento) ? 1 : 0;
    default:
        break;
    }
    if (modo == QLatin1String("U") && tipo == Intercambio::SaidaVendaLocacao) {
        // The sale's clerk picks the printer first; the copies are counted only when he did not cancel
        // (Cancelar prints nothing).
        OpcoesRecibo o = opcoes;
        o.escolheImpressora = true;
        return imprimeRecibo(sentido, crunId, [] { return dados::QtdCopiasIntercambio(banco(), QStringLiteral("LIB")); }, o,
                             AoCancelar::NaoImprime, DialogoDasCopias::UmaVez);
    }
    if (modo == QLatin1String("U")) {
        int copias = 0;
        try {
            copias = dados::QtdCopiasIntercambio(banco(), entrada ? QStringLiteral("REC") : QStringLiteral("LIB"));
        } catch (const std::exception& e) {
            avisaImpressaoNaoFeita(kDocumentoIntercambio, e, momento);
            return 0;
        }
        return imprimeRecibo(sentido, crunId, copias, opcoes);
    }
    if (modo == QLatin1String("L"))
        return imprimeRelatorio(entrada ? QStringLiteral("RelGateIn") : QStringLiteral("RelGateOut"), crunId, opcoes.pai, momento,
                                tipo == Intercambio::EntradaPrevia || tipo == Intercambio::EntradaLocacao ||
                                    tipo == Intercambio::SaidaPrevia || tipo == Intercambio::SaidaLocacao);
    // The rental release, the rental return and the sale print one text receipt in mode "M"; any other
    // mode prints nothing.
    if (tipo == Intercambio::SaidaLocacao || tipo == Intercambio::EntradaLocacao || tipo == Intercambio::SaidaVendaLocacao)
        return modo == QLatin1String("M") ? imprimeRecibo(sentido, crunId, 1, opcoes) : 0;
    return 0;
}

}  // namespace qv
