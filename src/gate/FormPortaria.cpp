/*
 * Builds the frame, grid and buttons that gate screens share, and supplies the steps they combine:
 * filling boxes, checking them, taking snapshots of stored rows, and saving. A look-up writes its
 * values through preenchimento_, which is also where textoGuardado later asks whether a box is
 * still untouched. When a stored movement is opened for correction, retratoVisita_ and
 * retratoUnidade_ are taken before the read that fills the screen, and gravar hands both to
 * Gravacao together with the screen's virtual steps. The confere functions stop at their first
 * failure and return false, so the order in which a screen calls them is the order in which the
 * clerk is told of problems.
 */
#include "gate/FormPortaria.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "gate/BlocosLiberacao.h"
#include "gate/BlocosPortaria.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gate/recibos/Recibos.h"

namespace qv::portaria {

// Leaves the grid empty and cmdLimpar unconnected: the derived screen adds its fields and must
// call aoLimpar for the button to do anything. Gravar can be connected here although gravar calls
// pure virtual functions, because a click can only arrive once the derived screen is built.
FormPortaria::FormPortaria(QWidget* pai, const QString& nome, const QString& titulo, const QString& moldura) : QWidget(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // Created before any field, because fixaComOsDados and the pre-fill functions use it without
    // testing the pointer.
    preenchimento_ = new Preenchimento(this);

    fraRecebimento = new QGroupBox(moldura, this);
    fraRecebimento->setObjectName(QStringLiteral("fraRecebimento"));
    grade = new QGridLayout(fraRecebimento);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* botoes = new QHBoxLayout(fraBotoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), fraBotoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdSair = new QPushButton(QStringLiteral("&Sair"), fraBotoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    cmdLimpar = new QPushButton(QStringLiteral("&Limpar"), fraBotoes);
    cmdLimpar->setObjectName(QStringLiteral("cmdLimpar"));
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdSair);
    botoes->addStretch();
    botoes->addWidget(cmdLimpar);

    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraRecebimento);
    tudo->addWidget(fraBotoes);

    connect(cmdGravar, &QPushButton::clicked, this, &FormPortaria::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

QLineEdit* FormPortaria::caixa(const QString& nome, int largura, int linha, int coluna, const QString& rotulo, int vao)
{
    QLineEdit* c = novaCaixa(fraRecebimento, nome, largura);
    poeCampo(grade, linha, coluna, rotulo, c, vao);
    return c;
}

void FormPortaria::poe(QWidget* controle, int linha, int coluna, const QString& rotulo, int vao)
{
    poeCampo(grade, linha, coluna, rotulo, controle, vao);
}

// Places only the combo; the code box must already have been placed by the caller, normally with
// caixa. The combo goes at (linha, coluna) without a label, which is why it needs nomeAcessivel.
// The code box is capped at 90 pixels so that the name, at least 200 wide, gets the room.
ParCodigoNome* FormPortaria::par(QLineEdit* codigo, const QString& nomeCombo, int linha, int coluna, DefinicaoPar definicao,
                                 const QString& nomeAcessivel, int vao)
{
    codigo->setMaximumWidth(90);
    auto* combo = new ComboNome(fraRecebimento);
    combo->setObjectName(nomeCombo);
    combo->setAccessibleName(nomeAcessivel);
    combo->setMinimumWidth(200);
    grade->addWidget(combo, linha, coluna, 1, vao);
    return new ParCodigoNome(codigo, combo, std::move(definicao));
}

QCheckBox* FormPortaria::marca(const QString& nome, const QString& texto, int linha, int coluna, int vao)
{
    auto* m = new QCheckBox(texto, fraRecebimento);
    m->setObjectName(nome);
    grade->addWidget(m, linha, coluna, 1, vao);
    return m;
}

QPlainTextEdit* FormPortaria::observacao(const QString& nome, int limite, int linha, int coluna, const QString& rotulo, int vao)
{
    auto* o = new QPlainTextEdit(fraRecebimento);
    o->setObjectName(nome);
    o->setMaximumHeight(60);
    // Tab and Enter walk on from the remark as from any field; Enter still puts its line break in.
    o->setTabChangesFocus(true);
    enterQuebraEAvanca(o);
    limitaTexto(o, limite);
    poeCampo(grade, linha, coluna, rotulo, o, vao);
    return o;
}

// Links neighbours two by two: {a, b, c} gives setTabOrder(a, b) and then setTabOrder(b, c). The
// calls have to run in this order, since Qt builds the chain from each pair on top of the one
// before. The first control has no predecessor and is only remembered.
void FormPortaria::ordem(std::initializer_list<QWidget*> controles)
{
    QWidget* anterior = nullptr;
    for (QWidget* w : controles) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }
}

// A display field is read out by what it shows: its accessible name stays unset, so the bus gives its
// text; the caption goes into the description (and the caption label, its buddy, labels it).
void FormPortaria::descreveMostrador(QLabel* mostrador, const QString& rotulo)
{
    mostrador->setAccessibleDescription(rotulo);
}

QLabel* FormPortaria::rotuloIntercambio(const QString& rotulo)
{
    auto* l = new QLabel(fraRecebimento);
    l->setObjectName(QStringLiteral("lblInter"));
    descreveMostrador(l, rotulo);
    return l;
}

QLabel* FormPortaria::mostrador(const QString& nome, const QString& rotulo, Qt::Alignment alinhamento)
{
    return mostrador(fraRecebimento, nome, rotulo, alinhamento);
}

// The frame is passed in because the label must be a child of the group it is shown in. Vertical
// centring is added to the alignment below, so callers pass only the horizontal part.
QLabel* FormPortaria::mostrador(QWidget* pai, const QString& nome, const QString& rotulo, Qt::Alignment alinhamento)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    descreveMostrador(l, rotulo);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setAlignment(alinhamento | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: blue; background-color: #e0e0e0; }"));
    l->setFocusPolicy(Qt::NoFocus);
    l->setMinimumWidth(80);
    return l;
}

// Each call adds another connection, so a second call would make one click run both functions.
// limpa is moved into the lambda and lives as long as the connection.
void FormPortaria::aoLimpar(std::function<void()> limpa)
{
    connect(cmdLimpar, &QPushButton::clicked, this, [this, limpa = std::move(limpa)] {
        try {
            // The fills are forgotten before limpa runs, so the clearing starts with no box still
            // counted as filled by the previous unit.
            preenchimento_->novaConsulta();
            limpa();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
}

// The tick is read each time the condition is asked, not when it is registered, so the clerk can
// turn it on or off between units. The lambda keeps the bare pointer, so chkFixa must live as long
// as preenchimento_ can ask.
void FormPortaria::fixaComOsDados(QCheckBox* chkFixa, std::initializer_list<QWidget*> caixas)
{
    for (QWidget* caixa : caixas)
        preenchimento_->mantem(caixa, [chkFixa] { return chkFixa->isChecked(); });
}

namespace {
// Shared by parDepositoEmUso and selecionaDepositoDoUsuario, so that a typed code and the loaded
// list accept the same depots. Changing it in one place only would let one offer a depot the other
// does not know.
const QString kCondicaoDepositoEmUso = QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null");
}  // namespace

// Ships are limited to rows where NAV_ATIVO is null, while the depots in use are found by
// DEPOT_ATIVO=1; the two conditions are not interchangeable.
DefinicaoPar FormPortaria::parNavio()
{
    return {.tabela = QStringLiteral("NAVIOS"), .campoCodigo = QStringLiteral("NAV_CODE"), .campoNome = QStringLiteral("NAV_NOME"),
            .campoId = QStringLiteral("NAV_ID"), .condicao = QStringLiteral("NAV_ATIVO IS NULL"), .soComTexto = true};
}

DefinicaoPar FormPortaria::parPorto()
{
    return {.tabela = QStringLiteral("PORTOS"), .campoCodigo = QStringLiteral("PORT_CODE"), .campoNome = QStringLiteral("PORT_NOME"),
            .campoId = QStringLiteral("PORT_ID"), .soComTexto = true};
}

DefinicaoPar FormPortaria::parDepositoEmUso()
{
    return {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"), .campoNome = QStringLiteral("DEPOT_NOME"),
            .campoId = QStringLiteral("DEPOT_ID"), .condicao = kCondicaoDepositoEmUso};
}

DefinicaoPar FormPortaria::parDeposito()
{
    return {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"), .campoNome = QStringLiteral("DEPOT_NOME"),
            .campoId = QStringLiteral("DEPOT_ID")};
}

// The type is bound to the question mark in the condition rather than written into it, so
// parametros must keep one entry for each mark, in the same order.
DefinicaoPar FormPortaria::parArmadorDoTipo(const QString& tipo)
{
    return {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
            .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_TYPE = ?"), .parametros = {tipo}};
}

bool FormPortaria::selecionaDepositoDoUsuario(ParCodigoNome& deposito)
{
    CarregaCombo(deposito.combo(), banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                 QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), kCondicaoDepositoEmUso);
    // The list must be loaded before this search, because findData looks only at the items already
    // in the combo. It answers -1 when the user's depot is not among them, for instance because it
    // is closed, and the function then leaves without choosing one.
    const int i = deposito.combo()->findData(QVariant(qlonglong(sessao().DepotId)));
    if (i < 0)
        return false;
    deposito.combo()->setCurrentIndex(i);
    return true;
}

// The codes go through codigoLido and the name and CPF through opcional, because emptiness means
// different things: an empty code means no row was found, while an empty name is a stored value to
// be shown.
void FormPortaria::mostraLinhaEMotorista(ParCodigoNome& armador, BlocoMotorista& mot, const QString& armCode,
                                         const QString& transpCode, const std::optional<QString>& motorista,
                                         const std::optional<QString>& cpf)
{
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(&armador, codigoLido(armCode), novaLinha);
    preenchimento_->preenche(mot.transportadora, codigoLido(transpCode), novaLinha);
    // Cut before it is handed over, so the fill place knows only the shortened name: of 45
    // characters, the first 39 go in and the last 6 are dropped.
    preenchimento_->preenche(mot.txtMotorista, motorista ? QVariant(motorista->left(39)) : QVariant(), novaLinha);
    preenchimento_->preenche(mot.txtRg, opcional(cpf), novaLinha);
    // Checked only after the box has been filled, and only when the pre-registration brought a
    // CPF; a null one leaves whatever the box held unchecked.
    if (cpf)
        mot.confereCpf();
}

QVariant FormPortaria::opcional(const std::optional<QString>& texto)
{
    return texto ? QVariant(*texto) : QVariant();
}

QVariant FormPortaria::codigoLido(const QString& codigo)
{
    return codigo.isEmpty() ? QVariant() : QVariant(codigo);
}

// Three outcomes: null unticks, "T" with or without blanks around it ticks, and a value such as
// "F" calls nothing, so the box keeps its state.
void FormPortaria::mostraHandling(QCheckBox& handling, const QVariant& valor)
{
    if (valor.isNull())
        preenchimento_->preenche(&handling, false, Preenchimento::Modo::NovaLinha);
    else if (aparaEspacos(valor.toString()) == QLatin1String("T"))
        preenchimento_->preenche(&handling, true, Preenchimento::Modo::NovaLinha);
}

// Writes straight to the box, without telling preenchimento_, and compares the text untrimmed, so
// the caller has to pass it already trimmed.
void FormPortaria::mostraHandling(QCheckBox& handling, const std::optional<QString>& valor)
{
    if (!valor)
        handling.setChecked(false);
    else if (*valor == QLatin1String("T"))
        handling.setChecked(true);
}

// Unlike mostraHandling, this one writes in every case: "F" unticks here but would leave the box
// alone there. It uses the Correcao mode, not NovaLinha.
void FormPortaria::mostraHandlingGravado(QCheckBox& handling, const QVariant& valor)
{
    preenchimento_->preenche(&handling, !valor.isNull() && aparaEspacos(valor.toString()) == QLatin1String("T"),
                             Preenchimento::Modo::Correcao);
}

QStringList FormPortaria::colunasDaEntradaCorrigida(std::initializer_list<const char*> proprias)
{
    QStringList r{QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                  QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN")};
    for (const char* c : proprias)
        r << QString::fromLatin1(c);
    return r;
}

// Both snapshots are rebuilt with their column lists on each call, which drops what an earlier
// unit left in them. The visit's columns come from the screen, while the unit's are fixed: tare,
// payload, manufacture date and type. A column the save writes but the list omits would not be
// compared.
void FormPortaria::retrataCorrecao(db::Connection& c, qint64 crunId, qint64 cntrId, const QStringList& colunasDaVisita)
{
    retratoVisita_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), colunasDaVisita);
    retratoVisita_.tira(c, crunId);
    retratoUnidade_ = dados::RetratoLinha(QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"),
                                          {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_MFR_DATE"),
                                           QStringLiteral("TYPE_ID")});
    // An id of 0 means the visit has no register row to compare; the unit's snapshot then stays
    // defined but not taken.
    if (cntrId > 0)
        retratoUnidade_.tira(c, cntrId);
}

void FormPortaria::esqueceCorrecao()
{
    retratoVisita_.esquece();
    retratoUnidade_.esquece();
}

// Forgets both snapshots first, so a unit snapshot left by an earlier correction cannot take part
// in this save; only the visit is then guarded. The snapshot comes before rele, so a change made
// between the two counts as a change when saving.
void FormPortaria::retrataSaidaCorrigida(db::Connection& c, qint64 crunId, std::initializer_list<const char*> proprias,
                                         const std::function<qint64()>& rele)
{
    QStringList colunas{QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT")};
    for (const char* col : proprias)
        colunas << QString::fromLatin1(col);
    esqueceCorrecao();
    retratoVisita_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), colunas);
    retratoVisita_.tira(c, crunId);
    // rele answers 0 when the visit has gone, which differs from a real crunId just as another
    // visit's id does, so one comparison covers both cases.
    if (rele() != crunId)
        esqueceCorrecao();
}

// Reads the visit twice. The first read only finds the ids the snapshots need; the second supplies
// what the caller shows.
std::optional<dados::EntradaRegistrada> FormPortaria::leEntradaParaCorrecao(db::Connection& c, const QString& numero,
                                                                           const QStringList& colunasDaVisita)
{
    esqueceCorrecao();
    std::optional<dados::EntradaRegistrada> e = dados::entradaAberta(c, numero);
    if (!e)
        return e;
    // The snapshot first, then the read the screen shows: a change that lands between the two is seen
    // by the save as a change, never missed.
    retrataCorrecao(c, e->crunId, e->cntrId, colunasDaVisita);
    e = dados::entradaAberta(c, numero);
    // Between the reads the visit may have been closed, or closed and another opened for the same
    // unit. If the snapshot was taken of visit 500 and the second read finds 501, keeping it would
    // compare the save against the wrong row.
    if (!e || e->crunId != retratoVisita_.id())
        esqueceCorrecao();
    return e;
}

std::optional<QString> FormPortaria::numeroProcurado(BlocoContainer& cntr, QWidget* novoFoco) const
{
    QLineEdit* txtCntr = cntr.txtCntr;
    if (txtCntr->text().isEmpty() || novoFoco == cmdSair)
        return std::nullopt;
    const QString numero = cntr.numero();
    // Written only when cleaning changed something, because setText moves the cursor and drops the
    // selection and undo history even for an equal text.
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    return numero;
}

// The pointer is restored only on failure, before the message; an accepted number leaves it busy,
// so the caller's look-up can go on under the same Ampulheta.
bool FormPortaria::numeroAceito(BlocoContainer& cntr, const QString& numero, Ampulheta& ampulheta)
{
    const QString falha = BlocoContainer::falhaDoNumero(numero);
    if (falha.isEmpty())
        return true;
    ampulheta.restaura();
    aviso(falha);
    cntr.txtCntr->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FormPortaria::aceitaVisitaAberta(BlocoContainer& cntr, const dados::EntradaRegistrada& e, int atividade, Ampulheta& ampulheta,
                                      const std::function<void()>& limpa)
{
    ampulheta.restaura();
    if (e.atividade != atividade) {
        aviso(QStringLiteral("Conteiner entrou pôr (") + e.nomeAtividade + QStringLiteral(")!"));
        limpa();
        // Disabled after limpa, so a clearing that enables the button does not undo it. This class
        // never enables it again, which leaves that to the screen.
        cmdGravar->setEnabled(false);
        cntr.txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    aviso(QStringLiteral("Conteiner ja esta no Terminal !"));
    return true;
}

// The focus moves only after aviso has returned.
bool FormPortaria::recusa(const QString& mensagem, QWidget* foco)
{
    aviso(mensagem);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

QDateTime FormPortaria::aoMinuto(const QDateTime& d)
{
    return qv::aoMinuto(d);
}

namespace {
// Trims for the test alone: a box with three blanks counts as empty, but its text stays as typed.
bool vazia(const QLineEdit* c) { return c->text().trimmed().isEmpty(); }
}  // namespace

// An empty CPF is refused even where the block has validation turned off; that setting only skips
// the validity test.
bool FormPortaria::confereCpfAoGravar(BlocoMotorista& mot)
{
    QLineEdit* rg = mot.txtRg;
    if (vazia(rg))
        return recusa(mot.cpfVazioAoGravar(), rg);
    // The number as the box holds it: blanks around it make it invalid (ValidaCPF does not trim).
    if (!mot.validaCpfAoGravar() || ValidaCPF(rg->text()))
        return true;
    aviso(QStringLiteral("Numero do CPF invalido !"));
    // The warning comes first in either case; the question follows only where the block allows it.
    // Yes keeps the number in the box and passes the check, while No clears it like a block that
    // does not ask.
    if (mot.perguntaCpfInvalido() &&
        pergunta(QStringLiteral("Deseja continuar com o Numero ( ") + rg->text().trimmed() + QStringLiteral(" ) ? ")))
        return true;
    rg->clear();
    rg->setFocus(Qt::OtherFocusReason);
    return false;
}

// Goes CPF, name, the form's own check, then plate. antesDaPlaca must tell its own refusal, since
// false from it ends the check here without a message.
bool FormPortaria::confereMotoristaAoGravar(BlocoMotorista& mot, const std::function<bool()>& antesDaPlaca)
{
    if (!confereCpfAoGravar(mot))
        return false;
    if (vazia(mot.txtMotorista))
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot.txtMotorista);
    if (antesDaPlaca && !antesDaPlaca())
        return false;
    if (vazia(mot.txtPlaca))
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot.txtPlaca);
    // The plate is trimmed and upper-cased for this test only: " abc1234 " is tested as "ABC1234"
    // while the box keeps what was typed.
    if (!ValidaPlaca(mot.txtPlaca->text().trimmed().toUpper()))
        return recusa(QStringLiteral("Placa Invalida !"), mot.txtPlaca);
    return true;
}

// Tests only that tare and MGW are filled; whether they are numbers is decided by
// confereNumerosDaUnidade. The date is tested for emptiness before validity so that each case gets
// its own message.
bool FormPortaria::confereTaraMgwFabricacao(BlocoContainer& cntr)
{
    if (vazia(cntr.txtTara))
        return recusa(QStringLiteral("Por favor digite a Tara !"), cntr.txtTara);
    if (vazia(cntr.txtMGW))
        return recusa(QStringLiteral("Por favor digite o MGW !"), cntr.txtMGW);
    if (cntr.fabricacaoVazia())
        return recusa(QStringLiteral("Por favor digite a Data de Fabricação !"), cntr.rozDTManuf);
    if (!cntr.fabricacao().isValid()) {
        informacao(QStringLiteral("Por favor informe uma Data de Fabricação válida !"));
        cntr.limpaFabricacao();
        cntr.rozDTManuf->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool FormPortaria::confereContainerDataDeposito(BlocoContainer& cntr, BlocoDataHora& quando, const ParCodigoNome& deposito,
                                                QWidget* codigoDeposito)
{
    if (vazia(cntr.txtCntr))
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), cntr.txtCntr);
    if (!ValidaData(textoMascarado(quando.rozDTPEntrada)))
        return false;
    if (!deposito.temEscolha())
        return recusa(QStringLiteral("Por favor Selecione o Deposito !"), codigoDeposito);
    return true;
}

// entrada is assigned before the checks, so it holds the value read even when the answer is false;
// use it only after true.
bool FormPortaria::confereEntradaAoGravar(BlocoDataHora& quando, QDateTime& entrada)
{
    entrada = quando.dataHora();
    if (!entrada.isValid()) {
        erro(QStringLiteral("Hora invalida !"));
        quando.rozHora->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // To the minute on both sides, as the release's check.
    if (aoMinuto(entrada) > aoMinuto(banco().agoraServidor()))
        return recusa(QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !"), quando.rozDTPEntrada);
    return true;
}

bool FormPortaria::confereSaidaAoGravar(BlocoDataLiberacao& data, const PrazosDaVisita& prazos, QDateTime& saida)
{
    saida = data.momento();
    if (!saida.isValid()) {
        erro(QStringLiteral("Hora invalida !"));
        data.rozHora->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // To the minute on both sides: a stored moment of the current minute, its seconds ahead of the
    // clock's, is not later than now.
    if (aoMinuto(saida) > aoMinuto(banco().agoraServidor()))
        return recusa(QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !"), data.rozDTPSaida);
    // Comes last because the visit's limits can only be compared with a valid moment. This refusal
    // passes no field, so the focus stays where it is.
    if (const QString prazo = recusaDoPrazoAoGravar(saida, prazos); !prazo.isEmpty())
        return recusa(prazo);
    return true;
}

// Returns nullopt once a refusal has been told, so the caller only has to stop.
std::optional<FormPortaria::NumerosDaUnidade> FormPortaria::confereNumerosDaUnidade(BlocoContainer& cntr, const QString& numero)
{
    const QString tipo = cntr.txtTpCntr->text().trimmed();
    // A full number has 11 characters, so 10 or fewer is short. An 8-character number passes with
    // type "GEN" or "GENS" and is refused with others; the comparison is case-sensitive.
    if (numero.size() <= 10 && tipo != QLatin1String("GEN") && tipo != QLatin1String("GENS")) {
        recusa(QStringLiteral("Por favor informe o numero correto do container !"));
        return std::nullopt;
    }
    NumerosDaUnidade n{.tara = numeroDaCaixa(cntr.txtTara->text()), .mgw = numeroDaCaixa(cntr.txtMGW->text())};
    if (!n.tara.isValid()) {
        recusa(QStringLiteral("Por favor informe um número válido em Tara !"), cntr.txtTara);
        return std::nullopt;
    }
    if (!n.mgw.isValid()) {
        recusa(QStringLiteral("Por favor informe um número válido em MGW !"), cntr.txtMGW);
        return std::nullopt;
    }
    return n;
}

// The comparison with numeroLembrado is made before setText, because the reference may name a
// variable that a handler of the text change resets. When the two matched, the number is put back
// afterwards; otherwise numeroLembrado is not touched.
void FormPortaria::escreveNumeroGravado(BlocoContainer& cntr, const QString& numero, QString& numeroLembrado)
{
    if (cntr.txtCntr->text() == numero)
        return;
    const bool mesmo = numeroLembrado == numero;
    cntr.txtCntr->setText(numero);
    if (mesmo)
        numeroLembrado = numero;
}

// Expects the checks to have passed, since it tests nothing itself. A pair without a choice gives
// 0 if its id is null, as toLongLong does. Texts are copied as the boxes hold them, without
// trimming or changing case. campos holds references, so the blocks and boxes behind it must still
// exist.
void FormPortaria::preencheEntrada(dados::EntradaDaTela& e, const QString& numero, qint64 crunIdTela, const QDateTime& entrada,
                                   const CamposDaEntrada& campos)
{
    e.numero = numero;
    e.crunIdTela = crunIdTela;
    e.entrada = entrada;
    e.depotId = campos.deposito.id().toLongLong();
    e.typeId = campos.cntr.tipo->id().toLongLong();
    e.transpId = campos.mot.transportadora->id().toLongLong();
    e.armId = campos.armador.id().toLongLong();
    e.tara = campos.numeros.tara;
    e.mgw = campos.numeros.mgw;
    e.fabricacao = campos.cntr.fabricacao();
    e.cpf = campos.mot.txtRg->text();
    e.motorista = campos.mot.txtMotorista->text();
    e.placa = campos.mot.txtPlaca->text();
    e.solicitacao = campos.solicitacao;
    e.observacao = campos.observacao.toPlainText();
    e.handlingLivre = campos.handling.isChecked();
    e.usuario = sessao().UsuarioLogin;
}

void FormPortaria::gravar()
{
    // Emptied first so that an action left by an earlier attempt cannot run after this one.
    aposRecusa_ = {};
    // Both snapshots are passed on each save; outside a correction they must have been forgotten,
    // or a new movement would be compared with an old row. The lambdas are what let Gravacao reach
    // the protected virtual functions.
    const bool gravou = Gravacao(this)
                            .confereLinha(retratoVisita_)
                            .confereLinha(retratoUnidade_)
                            .verifica([this] { return confereGravacao(); })
                            .grava([this](db::Connection& c) { gravaMovimento(c); })
                            .aoFim([this](db::Connection& c) { numeraMovimento(c); })
                            .traduz([this](const db::DbError& e) { return traduzRecusa(e); })
                            .depois([this] { aposGravar(); })
                            .executa();
    // What a refusal of the writes leaves to do runs once its message has been closed.
    if (auto depoisDaRecusa = std::exchange(aposRecusa_, {}); !gravou && depoisDaRecusa)
        depoisDaRecusa();
}

void FormPortaria::imprimeRecibo(qint64 crunId, Recibo recibo)
{
    // Indexed by the value of Recibo, so both lists must keep the same order: Recibo::Saida is 4
    // and tipos[4] is Intercambio::Saida. A kind added to the enum in the middle needs its entry
    // at the same position here.
    static const Intercambio tipos[] = {Intercambio::Entrada, Intercambio::EntradaPrevia, Intercambio::EntradaLocacao, Intercambio::EntradaLeasing,
                                        Intercambio::Saida, Intercambio::SaidaVendaLocacao, Intercambio::SaidaModelo2,
                                        Intercambio::SaidaLocacao};
    ImprimeIntercambio(int(crunId), tipos[int(recibo)], {.pai = this});
}

// For "ABCD1234567" the prefix tested is "ABCD", the serial "1234567" including its last digit,
// and the check digit "7". The tests are independent, so one number can bring up to three
// warnings, and the first text can appear twice.
QStringList avisosDoNumero(const QString& numero)
{
    QStringList avisos;
    if (numero.size() != 11)
        return avisos;
    if (!ValidaPrefixoCntr(numero.left(4)))
        avisos << QStringLiteral("Número errado !");
    if (!ValidaNumeroCntr(numero.mid(4, 7)))
        avisos << QStringLiteral("Número errado !");
    const QChar ultimo = numero.at(10);
    const QString digito = numero.startsWith(QLatin1String("HLCU")) ? DigitoCntrTabela(numero) : QString::number(DigitoCntr(numero));
    // A letter in the last place is reported as a wrong digit, whatever digit was calculated.
    if (!ultimo.isDigit() || QString(ultimo) != digito)
        avisos << QStringLiteral("Digito errado !");
    return avisos;
}

// An edited box returns lido at once; the fill place is asked for the stored text only while the
// box is untouched.
QString FormPortaria::textoGuardado(const QWidget* caixa, const QString& lido) const
{
    if (!preenchimento_->intocada(caixa))
        return lido;
    // A stored null the box still shows as empty goes back as a null text, not as the box's blank.
    const QVariant v = preenchimento_->texto(caixa, lido);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace qv::portaria
