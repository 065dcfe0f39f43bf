/*
 * Queries a shipping line's EIR web service for one container and shows the answer in a single
 * shared pop-up. ConsultaEIR() reads the line's settings, runs the query and passes an answer
 * without error to MostraConsultaEIR(), which reuses or creates the window, fills it through
 * preenche() and ties it to the opener through defineOrigem(). The opener stays disabled until the
 * pop-up is destroyed or goes over to another screen.
 */
#include "repair/frmConsERI.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "repair/dados/Consultas.h"
#include "shell/Formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// QPointer turns null when the window is destroyed, so the next opening creates a new one instead
// of using a dangling pointer.
QPointer<frmConsERI> g_popup;

// A value the service left out: empty or the text "NULL", as it came.
bool presenteComoVeio(const QString& v) { return !v.isEmpty() && v != QLatin1String("NULL"); }
// The same after trimming and upper-casing.
QString normal(const QString& v) { return v.trimmed().toUpper(); }
// Wider than presenteComoVeio(): " null " becomes "NULL" and counts as left out here, while the
// plain test would take it as a value.
bool presente(const QString& v) { return presenteComoVeio(normal(v)); }

}  // namespace

frmConsERI::frmConsERI(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmConsERI"));
    setWindowTitle(QStringLiteral("Informações do EIR"));
    auto* quadro = new QGroupBox(QStringLiteral("Instrução"), this);
    auto* g = new QGridLayout(quadro);
    int linha = 0;
    // Each call takes the next grid row through linha++, so the order of the calls below is the
    // order on the screen.
    auto rotulo = [&](const char* nome, const QString& texto) {
        auto* l = new QLabel(quadro);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(220);
        poeCampo(g, linha++, 0, texto, l);
        return l;
    };
    lblCntr = rotulo("lblCntr", QStringLiteral("Container Nº"));
    lblTpCntr = rotulo("lblTpCntr", QStringLiteral("Tipo "));
    lblDtManuf = rotulo("lblDtManuf", QStringLiteral("Dt. Manuf."));
    lblInfGeral = rotulo("lblInfGeral", QStringLiteral("Inf.Geral"));
    lblGrade = rotulo("lblGrade", QStringLiteral("Grade "));
    lblFab = rotulo("lblFab", QStringLiteral("Fabricante"));
    lblModelo = rotulo("lblModelo", QStringLiteral("Modelo"));
    lblVersion = rotulo("lblVersion", QStringLiteral("Software Version"));
    lblIdMicro = rotulo("lblIdMicro", QStringLiteral("Rcd Id"));
    lblTypePTI = rotulo("lblTypePTI", QStringLiteral("Type PTI"));
    lblStatus = rotulo("lblStatus", QStringLiteral("Status"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(quadro);
    tudo->addLayout(barra);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

frmConsERI::~frmConsERI()
{
    // Null when the opener was destroyed first; there is then nothing to enable.
    if (origem_)
        origem_->setEnabled(true);
}

void frmConsERI::defineOrigem(QWidget* origem)
{
    // The same screen opening the pop-up again stays disabled without a moment of being enabled. A
    // null origem only releases the screen held before.
    if (origem_ && origem_ != origem)
        origem_->setEnabled(true);
    origem_ = origem;
    if (origem_)
        origem_->setEnabled(false);
}

void frmConsERI::preenche(const QString& container, const webservice::ResultadoEIR& r, PartesDoTipo partes)
{
    // The window is reused and several steps below write only when a value came, so what an
    // earlier container left has to go first.
    for (QLabel* l : {lblCntr, lblTpCntr, lblDtManuf, lblInfGeral, lblGrade, lblFab, lblModelo, lblVersion, lblIdMicro, lblTypePTI, lblStatus})
        l->clear();
    lblCntr->setText(container);
    // With "A", an empty second part and "B", the independent way gives "A - B" and the chained
    // one only "A". With the first part left out, the chained way leaves the label empty.
    if (partes == PartesDoTipo::Independentes) {
        // Each part on its own test, appended to what the label holds.
        QString tipo;
        if (presenteComoVeio(r.tipo1))
            tipo = r.tipo1;
        for (const QString& parte : {r.tipo2, r.tipo3})
            if (presenteComoVeio(parte))
                tipo += QStringLiteral(" - ") + parte;
        lblTpCntr->setText(tipo);
    } else if (presenteComoVeio(r.tipo1)) {
        // The type's parts chain: a part shows only after the one before it.
        QString tipo = r.tipo1;
        if (presenteComoVeio(r.tipo2)) {
            tipo += QStringLiteral(" - ") + r.tipo2;
            if (presenteComoVeio(r.tipo3))
                tipo += QStringLiteral(" - ") + r.tipo3;
        }
        lblTpCntr->setText(tipo);
    }
    // "05" and "2010" show as "05/2010"; without the first part the second stands alone, with no
    // slash.
    lblDtManuf->setText(presente(r.fabricacao1) ? r.fabricacao1 + QLatin1Char('/') + r.fabricacao2 : r.fabricacao2);
    if (normal(r.propriedade) == QLatin1String("LT")) {
        if (presente(r.lessor))
            lblInfGeral->setText(QStringLiteral("Leasing - ") + normal(r.lessor));
        // The contract is added only behind a lessor already written. Lessor "abc" with contract
        // "x1" gives "Leasing - ABC" first and then "LEASING - ABC - Contrato - X1", as normal()
        // also upper-cases the text already there.
        if (presente(r.contrato) && !lblInfGeral->text().trimmed().isEmpty())
            lblInfGeral->setText(normal(lblInfGeral->text()) + QStringLiteral(" - Contrato - ") + normal(r.contrato));
    }
    if (presente(r.grade))
        lblGrade->setText(normal(r.grade));
    // The six machinery labels are filled only for this type and stay blank for other units.
    if (normal(r.tipo2) == QLatin1String("REEF")) {
        const std::pair<QLabel*, QString> maquina[] = {{lblFab, r.fabricante},      {lblModelo, r.modelo},  {lblVersion, r.versaoSoftware},
                                                       {lblIdMicro, r.idControlador}, {lblTypePTI, r.tipoPti}, {lblStatus, r.statusPti}};
        for (const auto& [rotulo, valor] : maquina)
            if (presente(valor))
                rotulo->setText(normal(valor));
    }
}

frmConsERI* MostraConsultaEIR(QWidget* origem, const QString& container, const webservice::ResultadoEIR& r, PartesDoTipo partes)
{
    frmConsERI* f = g_popup;
    if (!f) {
        // Made without a parent, so it is a window of its own and is not destroyed together with
        // the screen that opened it.
        f = new frmConsERI;
        g_popup = f;
    }
    f->preenche(container, r, partes);
    f->defineOrigem(origem);
    mostraAvulso(f);
    return f;
}

frmConsERI* ConsultaEIR(QWidget* origem, qint64 armId, const QString& container, PartesDoTipo partes)
{
    if (armId == 0)
        return nullptr;
    webservice::ResultadoEIR r;
    QString numero = container;
    numero.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    {
        // The inner block ends the life of ampulheta before the error message or the pop-up below
        // appears.
        Ampulheta ampulheta;
        dados::CredenciaisEIR cred;
        try {
            cred = dados::CredenciaisApiEIR(banco(), armId);
        } catch (const std::exception& e) {
            ampulheta.restaura();
            mostraFalha(e);
            return nullptr;
        }
        if (cred.usuario.isEmpty())
            return nullptr;
        webservice::ConsultaEIRArmador consulta;
        consulta.defineSenha(cred.senha);
        consulta.defineUsuario(cred.usuario);
        consulta.defineToken(cred.token);
        consulta.defineEndereco(cred.endereco);
        r = consulta.consulta(QString(), numero);
    }
    if (!r.erro.isEmpty()) {
        mensagem(QStringLiteral("Erro !"), QStringLiteral("Quorvel"));
        return nullptr;
    }
    return MostraConsultaEIR(origem, numero, r, partes);
}

}  // namespace qv
