/*
 * Edits one step of a carrier's repair price table: quantity or area, hours, value, dimensions,
 * usage limit and divisor. The constructor takes the service from the parent form's repair grid
 * and, for a change, fills the boxes from its price grid while keeping a snapshot of the stored
 * row. gravar() then hands that snapshot to Gravacao, checks the boxes in a fixed order, collects
 * them in one PassoPreco and writes it. Once the write is done, the parent reloads its steps on
 * the saved one and this form closes. The parent may be null, in which case the form opens blank.
 */
#include "registers/frmRepCalc.h"

#include "registers/dados/TabelaPreco.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <memory>

namespace qv::reg {

namespace {

const QString kTitulo = kTituloPadrao;

// Formats in the default locale with two decimals, so 1234.5 reads "1.234,50" under Brazilian
// settings. It is meant for display: digits past the second are rounded away in the text.
QString valorTexto(double v)
{
    return QLocale().toString(v, 'f', 2);
}

// A box's number; nullopt when it holds text that is not one (a sign included: no step is negative).
// An empty box is 0.
std::optional<double> numeroDaCaixa(const QLineEdit* caixa)
{
    // Trimming first makes a box of blanks count as empty, so "  " gives 0 while "abc" gives
    // nullopt. Callers rely on that difference to tell a box left out from a mistyped one.
    const QString t = aparaEspacos(caixa->text());
    if (t.isEmpty())
        return 0.0;
    return leNumeroSemSinal(t);
}

}  // namespace

// Builds the boxes and their handlers in every case, then fills in as much as it can: nothing
// without a parent form, just the labels for a new step, and the boxes as well for a change.
frmRepCalc::frmRepCalc(frmZIRArmador* armador, bool alteracao)
    : EditorArmador(armador, QStringLiteral("frmRepCalc"), QStringLiteral("Cadastro do Valor"))
{
    auto* quadro = new QGroupBox(QStringLiteral("Valor"), this);
    quadro->setObjectName(QStringLiteral("fraValor"));
    auto* g = new QGridLayout(quadro);
    lblCliente = new QLabel(quadro);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    poeCampo(g, 0, 0, QStringLiteral("Armador"), lblCliente, 3);
    lblServico = new QLabel(quadro);
    lblServico->setObjectName(QStringLiteral("lblServico"));
    poeCampo(g, 1, 0, QStringLiteral("Serviço"), lblServico, 3);
    lblUnidade = new QLabel(quadro);
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    poeCampo(g, 2, 0, QStringLiteral("Unidade"), lblUnidade);
    lblOrdem = new QLabel(quadro);
    lblOrdem->setObjectName(QStringLiteral("lblOrdem"));
    poeCampo(g, 2, 2, QStringLiteral("Ordem"), lblOrdem);
    txtQtd = novaCaixa(quadro, QStringLiteral("txtQtd"));
    poeCampo(g, 3, 0, QStringLiteral("Qtd / Area"), txtQtd);
    txtHrs = novaCaixa(quadro, QStringLiteral("txtHrs"));
    poeCampo(g, 3, 2, QStringLiteral("Qtde Horas"), txtHrs);
    txtValor = novaCaixa(quadro, QStringLiteral("txtValor"));
    poeCampo(g, 4, 0, QStringLiteral("Valor"), txtValor);
    txtComprimento = novaCaixa(quadro, QStringLiteral("txtComprimento"));
    poeCampo(g, 5, 0, QStringLiteral("Comprimento"), txtComprimento);
    txtLargura = novaCaixa(quadro, QStringLiteral("txtLargura"));
    poeCampo(g, 5, 2, QStringLiteral("Largura"), txtLargura);
    txtCodArmador = novaCaixa(quadro, QStringLiteral("txtCodArmador"), 20);
    poeCampo(g, 6, 0, QStringLiteral("Cod.Arm"), txtCodArmador);
    txtMaxUso = novaCaixa(quadro, QStringLiteral("txtMaxUso"));
    poeCampo(g, 6, 2, QStringLiteral("Max.Uso"), txtMaxUso);
    txtREPCAL_DIVISOR = novaCaixa(quadro, QStringLiteral("txtREPCAL_DIVISOR"));
    poeCampo(g, 7, 0, QStringLiteral("Divisor"), txtREPCAL_DIVISOR);
    // The boxes that hold numbers are aligned to the right; txtCodArmador is left out because it
    // holds a code.
    for (QLineEdit* c : {txtQtd, txtHrs, txtValor, txtComprimento, txtLargura, txtMaxUso, txtREPCAL_DIVISOR})
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    montaJanela(quadro, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    QWidget* ordem[] = {txtQtd, txtHrs, txtValor, txtComprimento, txtLargura, txtCodArmador, txtMaxUso, txtREPCAL_DIVISOR, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The width after the length gives the area.
    aoPerderFoco(txtLargura, [this](QWidget*) {
        // The product replaces the quantity when the width box is left and both texts are numbers:
        // 2.5 by 4 puts 10 in txtQtd. Otherwise the quantity stays as it was. Changing the length
        // alone recalculates nothing until the width box is left again.
        const auto l = leNumero(txtLargura->text());
        const auto c = leNumero(txtComprimento->text());
        // Fifteen significant digits hide binary rounding noise: 0.1 times 3 shows as 0.3 and not
        // as 0.30000000000000004.
        if (l && c)
            txtQtd->setText(QLocale().toString(*l * *c, 'g', 15));
    });
    // These two boxes are checked as soon as they are left. Blank text is accepted, and a text
    // that is not a number is cleared and the focus brought back.
    for (QLineEdit* caixa : {txtMaxUso, txtREPCAL_DIVISOR}) {
        aoPerderFoco(caixa, [this, caixa](QWidget*) {
            if (aparaEspacos(caixa->text()).isEmpty() || leNumero(caixa->text()))
                return;
            mensagem(QStringLiteral("Digite somente números"), QStringLiteral("Atenção"));
            caixa->clear();
            caixa->setFocus(Qt::OtherFocusReason);
        });
    }
    // A blank value turns into a visible zero with two decimals, the same amount numeroDaCaixa()
    // would read from a blank box.
    aoPerderFoco(txtValor, [this](QWidget*) {
        if (aparaEspacos(txtValor->text()).isEmpty())
            txtValor->setText(valorTexto(0));
    });

    // What follows reads the parent's grids, so without a parent the form stays blank.
    if (!armador)
        return;
    lblCliente->setText(armador->nomeArmador());
    GradeLista* itens = armador->gradeReparos();
    // toLongLong gives 0 for a null or invalid value, so a missing repair item leaves item_ at 0
    // and gravar() refuses it with the request to select a service.
    item_ = itens->valor(0).toLongLong();
    lblServico->setText(itens->texto(3));
    lblUnidade->setText(itens->campo(QStringLiteral("MEASU_NOME")).toString());
    GradeLista* passos = armador->gradeValores();
    // For a new step, or a change with no current row, the work ends here: id_ is not taken from
    // the grid and no snapshot is made.
    if (!alteracao || passos->linhaAtual() < 0)
        return;
    // Must be set before the snapshot, which is read by this id.
    id_ = passos->valor(0).toLongLong();
    // The snapshot lists the eight columns this form edits, and confrontaComLista sets it against
    // the grid, since the boxes below are filled from the grid and not from the row just read. A
    // failure is shown but does not stop the filling. A newly editable column has to be added to
    // both lists.
    try {
        retrato_ = dados::RetratoLinha(QStringLiteral("REPARO_CALC"), QStringLiteral("REPCALC_ID"),
                                       {QStringLiteral("REPCALC_QTD"), QStringLiteral("REPCALC_HOURS"), QStringLiteral("REPCALC_VALOR"),
                                        QStringLiteral("REPCALC_LARGURA"), QStringLiteral("REPCALC_COMPRIMENTO"), QStringLiteral("REPCAL_DIVISOR"),
                                        QStringLiteral("REPARM_CODE"), QStringLiteral("REP_MAXUSO")});
        retrato_.tira(banco(), id_);
        confrontaComLista(retrato_, passos,
                          {QStringLiteral("REPCALC_QTD"), QStringLiteral("REPCALC_HOURS"), QStringLiteral("REPCALC_VALOR"),
                           QStringLiteral("REPCALC_COMPRIMENTO"), QStringLiteral("REPCALC_LARGURA"), QStringLiteral("REPARM_CODE"),
                           QStringLiteral("REP_MAXUSO"), QStringLiteral("REPCAL_DIVISOR")});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // From here on the grid positions are fixed: 4 quantity, 5 hours, 6 value, 7 length, 8 width,
    // 9 code, 10 maximum use, 11 divisor. Numbers are passed both as the raw value and as the text
    // to show, because the text can be coarser: 1.256 hours appears with two decimals as 1.26.
    preencheNumero(txtQtd, passos->valor(4), passos->texto(4).trimmed());
    preencheNumero(txtHrs, passos->valor(5), valorTexto(passos->valor(5).toDouble()));
    lblOrdem->setText(passos->texto(3).trimmed());
    preencheNumero(txtValor, passos->valor(6), valorTexto(passos->valor(6).toDouble()));
    const auto numero = [](const QVariant& v) { return v.isNull() ? QString() : QLocale().toString(v.toDouble(), 'g', 15); };
    preencheNumero(txtComprimento, passos->valor(7), numero(passos->valor(7)));
    preencheNumero(txtLargura, passos->valor(8), numero(passos->valor(8)));
    preenchimento()->preenche(txtCodArmador, passos->texto(9).trimmed(), Preenchimento::Modo::Correcao);
    preenchimento()->preenche(txtMaxUso, passos->valor(10), Preenchimento::Modo::Correcao, numero(passos->valor(10)));
    preencheNumero(txtREPCAL_DIVISOR, passos->valor(11), numero(passos->valor(11)));
}

// The steps share this method's locals: verifica fills p, grava writes it and sets gravado, and
// depois uses gravado to find the step again. They are captured by reference, so executa() has to
// be done with them before the method returns.
void frmRepCalc::gravar()
{
    dados::PassoPreco p;
    qint64 gravado = 0;
    auto novo = std::make_shared<qint64>(0);   // the step the writes added, if they added one
    Gravacao(this, kTitulo)
        .confereLinha(retrato_)
        .verifica([&] {
            // It returns false in every case, so a check can warn, move the focus and refuse in a
            // single return. Wrong text is cleared for retyping; an empty box has nothing to
            // clear, hence the false passed there.
            const auto recusa = [](const QString& texto, QLineEdit* foco, bool limpa) {
                aviso(texto, kTitulo);
                if (foco) {
                    if (limpa)
                        foco->clear();
                    foco->setFocus(Qt::OtherFocusReason);
                }
                return false;
            };
            // The checks run in a set order, hours, quantity, divisor, the remaining numbers,
            // maximum use and service, and the first failure ends them, so the user sees one
            // message at a time.
            if (aparaEspacos(txtHrs->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digitar a Qtde Horas !"), txtHrs, false);
            // Hours are read without a sign, so "-1" is refused as not a number. Zero is accepted
            // here, unlike for the quantity.
            const auto horas = numeroLido(txtHrs, [this] { return leNumeroSemSinal(txtHrs->text()); });
            if (!horas)
                return recusa(QStringLiteral("Somente números !"), txtHrs, true);
            if (aparaEspacos(txtQtd->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digitar a Qtd/Area !"), txtQtd, false);
            // The quantity is read whole, decimals included: half a unit is a quantity, none is not. It is
            // stored from its own text, so a leading minus is a signed quantity.
            const auto qtd = numeroLido(txtQtd, [this] { return leNumero(txtQtd->text()); });
            if (!qtd)
                return recusa(QStringLiteral("Somente números !"), txtQtd, true);
            // The comparison is with exactly zero: 0.5 and -2 go on, and "0,00" is refused.
            if (*qtd == 0)
                return recusa(QStringLiteral("Qtd/Area não pode ser zero!"), txtQtd, true);
            // Read without a sign, with a blank box giving 0. For carriers other than the one
            // singled out below, that 0 is what gets stored.
            std::optional<double> divisor = numeroLido(txtREPCAL_DIVISOR, [this] { return numeroDaCaixa(txtREPCAL_DIVISOR); });
            // For this carrier code, compared trimmed and in capitals, the divisor must be at
            // least 1. A blank box becomes 1, both on screen and in the value; "-2" is read with
            // its sign and so gets the too-small message instead of the not-a-number one; 0.5 is
            // refused as well, because the test is against 1.
            if (armador() && aparaEspacos(armador()->codigoArmador()).toUpper() == QLatin1String("ROZ")) {
                if (aparaEspacos(txtREPCAL_DIVISOR->text()).isEmpty()) {
                    txtREPCAL_DIVISOR->setText(QStringLiteral("1"));
                    divisor = 1.0;
                } else {
                    // A signed divisor is a number here, and below one.
                    divisor = leNumero(txtREPCAL_DIVISOR->text());
                }
                if (!divisor)
                    return recusa(QStringLiteral("O divisor deve ser numerico!"), txtREPCAL_DIVISOR, true);
                if (*divisor < 1)
                    return recusa(QStringLiteral("Informe um numero maior que zero no divisor!"), txtREPCAL_DIVISOR, true);
            }
            const auto valor = numeroLido(txtValor, [this] { return numeroDaCaixa(txtValor); });
            const auto comprimento = numeroLido(txtComprimento, [this] { return numeroDaCaixa(txtComprimento); });
            const auto largura = numeroLido(txtLargura, [this] { return numeroDaCaixa(txtLargura); });
            // A nullopt here means mistyped text, as blanks were already read as 0. The first such
            // box, in this order, gets the message and the focus. Passing the loop is what makes
            // the dereferences of these four optionals valid below.
            for (auto [n, caixa] : {std::pair{valor, txtValor}, std::pair{comprimento, txtComprimento}, std::pair{largura, txtLargura},
                                    std::pair{divisor, txtREPCAL_DIVISOR}})
                if (!n)
                    return recusa(QStringLiteral("Somente números !"), caixa, true);
            // A blank maximum stays without a value, which is different from a maximum of 0, so it
            // is not read through numeroDaCaixa().
            const QString maxUso = aparaEspacos(txtMaxUso->text());
            // Stored from its own text: a leading minus is a signed maximum.
            const auto maximo = maxUso.isEmpty() ? std::optional<double>() : leNumero(maxUso);
            if (!maxUso.isEmpty() && !maximo)
                return recusa(QStringLiteral("Somente números !"), txtMaxUso, true);
            if (item_ <= 0)
                return recusa(QStringLiteral("Por favor Selecionar o Serviço !"), nullptr, false);
            // p is filled once the checks are over, so a refused save never leaves it half set.
            // For a change, id_ carries the stored step's id.
            p.id = id_;
            p.reparmId = item_;
            p.armId = armador() ? armador()->idArmador() : 0;
            p.quantidade = *qtd;
            p.horas = *horas;
            p.valor = *valor;
            p.comprimento = *comprimento;
            p.largura = *largura;
            p.divisor = *divisor;
            // The carrier's own code is stored trimmed and in capitals: " ab1 " becomes "AB1". It
            // has no required test, so it may be empty.
            p.codigo = aparaEspacos(txtCodArmador->text()).toUpper();
            p.maximoUso = maximo;
            return true;
        })
        .grava([&](db::Connection& c) {
            // gravaPasso reports through this flag whether it added a row or changed one. The flag
            // picks the word for the log and decides whether *novo receives the new id or 0.
            bool incluido = false;
            gravado = dados::gravaPasso(c, p, &incluido);
            *novo = incluido ? gravado : 0;
            GravaLog(QStringLiteral("Tab.Reparo"), QStringLiteral("Tab.Reparo Cliente - Talvik"),
                     incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin, QStringLiteral("Tab.Reparo"));
        })
        .traduz(db::TipoErro::ChaveEstrangeira, QStringLiteral("Serviço não encontrado na tabela do Armador !"))
        // A new step has no key of its own: after a commit whose answer was lost it is looked for by
        // its id; a change of a stored one cannot be told so.
        .procuraGravada([novo](db::Connection& c) -> std::optional<bool> {
            // Zero means that no step was added, and nullopt then says the question cannot be
            // answered, which is not the same as answering false. The lambda was created while the
            // number was still 0, but it holds a copy of the shared pointer and so sees the id
            // that grava wrote later.
            if (*novo <= 0)
                return std::nullopt;
            return dados::passoGravado(c, *novo);
        })
        .depois([&] {
            // The parent's list is reloaded first, standing on the saved step. Closing comes last
            // because the form may not outlive it, so nothing after that call should touch its
            // members.
            id_ = gravado;
            if (armador())
                armador()->recarregaPassos(gravado);
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::reg
