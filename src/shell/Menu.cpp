/*
 * Holds the whole main menu as one constant table and serves it in three shapes: the full list in
 * table order, a lookup by name, and the list sorted by help number for the access-rights tree.
 * montaItens converts the table once, working out what kind of entry each row is from its parent,
 * title, children and form. The list and the name index are then kept for the life of the program
 * and never change, so callers may hold on to the pointers and references they get. The rights
 * checks in Direitos rest on the parent links and form names given here.
 */
#include "shell/Menu.h"

#include <algorithm>

#include <QHash>

namespace qv {

namespace {

// One row of the table, held as plain literals so that the whole menu can be constexpr. The kind
// of entry is not stored: montaItens derives it, so a new row needs no type, but its fields must
// be filled in the pattern that gives the kind wanted.
struct Linha {
    // The identity of the item: stored rights, parent links and itemMenu go by this name, case
    // included. It must be unique, because the index keeps just the last row of a repeated name.
    // Renaming an item cuts it off from rights already saved under the old name.
    const char* nome;
    // The nome of the row above this one in the tree, or empty for a top-level menu.
    // Direitos::alcancavel climbs these links until it meets an empty one: mnuInstUni leads to
    // mnuInstrucao, then to mnuCad, then stops. The name must match a row exactly, since an
    // unknown parent ends the climb with the menus above it unchecked, and the links must never
    // form a circle, or the climb would not end.
    const char* pai;
    // UTF-16, so that accented letters reach QString without depending on a narrow-string
    // encoding. An ampersand stands before the shortcut letter, and a lone "-" below a menu marks
    // a separator.
    const char16_t* titulo;
    // The shortcut key as text, such as "F7" for mnuConsBooking; empty when the item has none.
    const char* atalho;
    // Gives the order of the access-rights tree and is written with each right except the root's.
    // It is not a key: mnuPreRec1 and mnuDescVz both carry 301, so look items up by nome. Each
    // child's number is larger than its parent's, as with 106 for mnuInstrucao and 1061 for
    // mnuInstUni, and a new row should keep to that so that parents still come first after
    // sorting.
    int helpContextId;
    // The name under which the form is registered, or empty when the row opens none. Write it with
    // the registered spelling, because the form registry is case-sensitive although
    // Direitos::podeAbrir is not. Several rows may open the same form: frmRelPosicao stands under
    // both mnuRelA and mnuLocacao, and reaching either item is enough to open it.
    const char* formulario;
};

// The main menu, in tree order.
constexpr Linha kMenu[] = {
    {"mnuCad", "", u"&Cadastro", "", 1, ""},
    {"mnuDama", "mnuCad", u"&Avarias", "", 11, "frmDamage"},
    {"mnuBooking", "mnuCad", u"&Booking", "", 12, "frmZIRBooking"},
    {"mnuArm", "mnuCad", u"&Armador/Leasing", "", 13, "frmArmador"},
    {"mnuTpCarga", "mnuCad", u"&Cargas", "", 14, "frmCarga"},
    {"mnuComp", "mnuCad", u"&Componentes", "", 15, "frmCompo"},
    {"mnuCntr", "mnuCad", u"C&ontainers", "", 16, "frmZIRCntr"},
    {"mnuCondi", "mnuCad", u"Con&dições", "", 17, "frmCondi"},
    {"mnuConsBooking", "mnuCad", u"Consulta de &Booking", "F7", 18, "frmConBooking"},
    {"mnuConsCntr", "mnuCad", u"Consulta do Container no Terminal", "F3", 19, "frmConsCntr"},
    {"mnuCheckList", "mnuCad", u"CheckList", "", 101, "frmCheckList"},
    {"mnuDepot", "mnuCad", u"&Depositos", "", 102, "frmDepot"},
    {"mnuDesp", "mnuCad", u"Despachantes", "", 103, "frmDespach"},
    {"mnuCliente", "mnuCad", u"&Importador / Exportador", "", 104, "FrmCliente"},
    {"mnuInstBooking", "mnuCad", u"Instrução Booking", "", 105, "frmZIRInstBooking"},
    {"mnuInstrucao", "mnuCad", u"Instrução", "", 106, ""},
    {"mnuInstUni", "mnuInstrucao", u"&Unitária", "", 1061, "frmInstrucao"},
    {"mnuInstMult", "mnuInstrucao", u"&Múltipla", "", 1062, "frmMultInstrucao"},
    {"mnuCadControleLacres", "mnuCad", u"Lacres - Controle", "", 107, "frmArmadorLacres"},
    {"mnuLocAvaria", "mnuCad", u"&Locais de Avarias", "", 108, "frmLocAvarias"},
    {"mnuOfic", "mnuCad", u"Oficina", "", 109, "frmOficina"},
    {"mnuMat", "mnuCad", u"&Materíais", "", 110, "frmMaterial"},
    {"mnuMotor", "mnuCad", u"Motoristas", "", 111, "frmMotoristas"},
    {"mnuNavios", "mnuCad", u"&Navios", "", 112, "FrmNavio"},
    {"mnuPorto", "mnuCad", u"&Portos", "", 113, "FrmPorto"},
    {"mnuRepair", "mnuCad", u"&Reparos", "", 114, "frmRepair"},
    {"mnuRefService", "mnuCad", u"Reefer Service", "", 115, "frmReeferService"},
    {"mnuShcDesc", "mnuCad", u"Schedule de Descarga", "", 116, "frmSchedule"},
    {"mnuShcEmb", "mnuCad", u"Schedule de Embarque", "", 117, "frmScheduleExp"},
    {"mnuServ", "mnuCad", u"&Serviços", "", 118, "frmServicos"},
    {"mnuTer", "mnuCad", u"T&erminais", "", 119, "frmTerminal"},
    {"mnutpCntr", "mnuCad", u"Ti&pos de Containers", "", 120, "FrmTipoCntr"},
    {"mnuTpInst", "mnuCad", u"Tipos de Instruções", "", 121, "frmTipoInstrucao"},
    {"mnuTrasp", "mnuCad", u"&Transportadoras", "", 122, "FrmTransp"},
    {"mnuTrackCntr", "mnuCad", u"Trac&k do Container", "", 123, "frmTrackCntr"},
    {"mnuUnid", "mnuCad", u"&Unidades de Medida", "", 124, "frmUnidades"},
    {"mnuEst", "", u"&Estimativa", "", 2, ""},
    {"mnuEstima", "mnuEst", u"Estimativa da Unidade Avariada", "", 21, "frmEstimativas"},
    {"mnuEstimaUniOk", "mnuEst", u"Estimativa da Unidade OK", "", 22, "frmEstimativasOk"},
    {"mnuEstRepTempReal", "mnuEst", u"Estimados/Reparados - Tempo/Real", "", 23, "frmEstTempoReal"},
    {"mnuLin23", "mnuEst", u"-", "", 24, ""},
    {"mnuEntOfiEst", "mnuEst", u"Entrada/Saida da Oficina", "", 25, "frmEntSaiOfic"},
    {"mnuLinha09", "mnuEst", u"-", "", 26, ""},
    {"mnuStatusCntr", "mnuEst", u"Quadro de Estoque", "", 27, "frmStatusTipo"},
    {"mnuStatus", "mnuEst", u"&Status do Terminal pôr Tipo de Container", "", 28, "frmStatus"},
    {"mnuLinha07", "mnuEst", u"-", "", 29, ""},
    {"mnuStMaq", "mnuEst", u"Mudanca de Status Maquinario", "", 201, "frmTrocaStatusReefer"},
    {"mnuStEst", "mnuEst", u"Mudanca de Status Estrutura", "", 202, "frmTrocaStatus"},
    {"mnuLinha10", "mnuEst", u"-", "", 203, ""},
    {"mnuCancAuto", "mnuEst", u"Cancelamento de Autorização de Reparo", "", 204, "frmCancAprovacao"},
    {"mnuLinha110", "mnuEst", u"-", "", 205, ""},
    {"mnuLav", "mnuEst", u"Lavador", "", 206, "frmLavadorUnit"},
    {"mnuLogErro", "mnuEst", u"Log de Retorno de EDI", "", 207, "frmLogErros"},
    {"mnuRepEstEdi", "mnuEst", u"Reprocessar Estimativa - EDI", "", 208, "frmReproEstimativa"},
    {"mnuLinha111", "mnuEst", u"-", "", 209, ""},
    {"mnuRegCheckList", "mnuEst", u"Registrar CheckList", "", 2010, "frmRegCheckList"},
    {"mnuReceb", "", u"&Recebimento", "", 3, ""},
    {"mnuPreRec", "mnuReceb", u"&Pré-Cadastro Caminhão (Recebimento)", "", 31, ""},
    {"mnuPreRec1", "mnuPreRec", u"Pré-Cadastro (Recebimento)", "", 301, "frmPreCadReceb"},
    {"mnuPreRec2", "mnuPreRec", u"Estimativa da Unidade Avariada (Pre-Cadastro)", "", 302, "frmEstimativasPre"},
    {"mnuPreRec3", "mnuPreRec", u"Estimativa da Unidade OK (Pre-Cadastro)", "", 303, "frmEstimativasPreOk"},
    {"mnuLinha04", "mnuReceb", u"-", "", 32, ""},
    {"mnuAutDevImp", "mnuReceb", u"Autorização de Devolução de Importação", "", 33, "frmAutPrecadRec"},
    {"mnuLinha14", "mnuReceb", u"-", "", 34, ""},
    {"mnuDvVzExp", "mnuReceb", u"Devolução &Exportação", "", 35, "frmRecVzExp"},
    {"mnuDvVzImp", "mnuReceb", u"Devolução &Importação", "", 36, "frmRecDescImpNew"},
    {"mnuOnHire", "mnuReceb", u"Recebimento &On-Hire", "", 37, "frmRecVzOnHire"},
    {"mnuOff", "mnuReceb", u"Recebimento Off-Hire", "", 38, "frmRecVzOffHire"},
    {"mnuTransf", "mnuReceb", u"Recebimento &Transf.Rodoviaria", "", 39, "frmRecTransVz"},
    {"mnuDescVz", "mnuReceb", u"Descarga &Vazios", "", 301, "frmRecDescVazios"},
    {"mnuCompraCntr", "mnuReceb", u"&Compra de Container", "", 302, "frmCompraContainer"},
    {"mnuLiber", "", u"&Liberação", "", 4, ""},
    {"mnuPreCad", "mnuLiber", u"&Pre-Cadastro Caminhão (Liberação)", "F2", 41, "frmPreCadastro"},
    {"mnuLinha05", "mnuLiber", u"-", "", 42, ""},
    {"mnuLibExp", "mnuLiber", u"Liberação &Exportação - Externo", "", 43, "frmLibVzExp"},
    {"mnuLinha06", "mnuLiber", u"-", "", 44, ""},
    {"mnuLibExpInt", "mnuLiber", u"Liberacão Exportação - Interno", "", 45, "frmLibVzExpInt"},
    {"mnuLinha11", "mnuLiber", u"-", "", 46, ""},
    {"mnuLibEmbVaz", "mnuLiber", u"Liberação Em&barque Vazio", "", 47, "frmLibVzEmb"},
    {"mnuLibEmbExpress", "mnuLiber", u"Liberação para Embarque Vazios - Express", "", 48, "frmLibVzEmbExpress"},
    {"mnuOffHire", "mnuLiber", u"Liberação &Off-Hire", "", 49, "frmLibVzOffHire"},
    {"mnuLibOnHire", "mnuLiber", u"Liberação On-Hire", "", 401, "frmLibVzOnHire"},
    {"mnuLibTransRod", "mnuLiber", u"Liberação Transf.&Rodoviaria", "", 402, "frmLibVzTransf"},
    {"mnuVenda", "mnuLiber", u"Liberação Vendas", "", 403, "frmLibVenda"},
    {"mnuLibSubLea", "mnuLiber", u"Liberação Sub-Leasing", "", 404, "frmLibVzSubLeasing"},
    {"mnuRelA", "", u"&Relatórios", "", 5, ""},
    {"mnuRelArmazenagem", "mnuRelA", u"Relatório &Armazenagem", "", 51, "frmRelArmazenagem"},
    {"mnuRelAvar", "mnuRelA", u"Relatório Avariados", "", 52, "frmRelAvariados"},
    {"mnuCompTabPrec", "mnuRelA", u"Relatório Componentes e Tabela de Preços", "", 53, "frmRelTabela"},
    {"mnuRelContRep", "mnuRelA", u"Relatório Containers Reparados", "", 54, ""},
    {"mnuRelRep", "mnuRelContRep", u"Reparados", "", 541, "frmRelContRep"},
    {"mnuRelRepAna", "mnuRelContRep", u"Reparados (Analítico)", "", 542, "frmRelContRepAna"},
    {"mnuRelVist", "mnuRelA", u"Relatório Containers Vistoriados", "", 55, "frmRelVist"},
    {"mnuRelLibEst", "mnuRelA", u"Relatório Containers Liberados do Estoque (Dias)", "", 56, "frmRelLibEst"},
    {"mnuRelEst", "mnuRelA", u"Relatório Containers em Estoque (Dias)", "", 57, "frmRelEst"},
    {"mnuRelDesEmbVz", "mnuRelA", u"Relatório Descarga/Embarque de Vazios", "", 58, "frmRelEmbDesc"},
    {"mnuEstExcel", "mnuRelA", u"Relatório Estimativa Excel", "", 59, "frmEstimativaExcel"},
    {"mnuImprEsto", "mnuRelA", u"Relatório Impressão de Estimativa", "", 501, ""},
    {"mnuImprInd", "mnuImprEsto", u"Individual", "", 5011, "frmImpEstima"},
    {"mnuImprLote", "mnuImprEsto", u"Lote", "", 5012, "frmImpEstimaLote"},
    {"mnuRelHandlingIN", "mnuRelA", u"Relatório Handling de &Entrada", "", 502, "frmRelHandlingIN"},
    {"mnuRelHandlingOUT", "mnuRelA", u"Relatório Handling de &Saida", "", 503, "frmRelHandlingOUT"},
    {"mnuRelIns", "mnuRelA", u"Relatório Instrução", "", 504, "frmRelInstrucao"},
    {"mnuRelInvent", "mnuRelA", u"Relatório de Inventário Terminal  (FIFO / TURN TIME / POS.PATIO)", "", 505, "frmRelInventario"},
    {"mnuRelInventTestado", "mnuRelA", u"Relatório Inventario (Testados)", "", 506, "frmRelInvent_Testado"},
    {"mnuRelInventSigla", "mnuRelA", u"Relatório Inventario (Sigla)", "", 507, "frmRelInvent_Sigla"},
    {"mnuRelImpExp", "mnuRelA", u"Relatorio Importador/Exportador", "", 508, "frmRelCliente"},
    {"mnuRelLacres", "mnuRelA", u"Relatório &Lacres", "", 509, "frmRelLacres"},
    {"mnuRelLExpTpCg", "mnuRelA", u"Relatório Lib.Exportação(Tipo de Carga)", "", 510, "frmRelLibExp"},
    {"mnuRelLibExpPreC", "mnuRelA", u"Relatório de Liberação/Recebimento (Exportação/Importação) Pré-Cadastro", "", 511, "frmRelLibExpPrecad"},
    {"mnuRelmr3", "mnuRelA", u"Relatório de Overdue (MR3)", "", 512, "frmRelmr3"},
    {"mnuRelTelex", "mnuRelA", u"Relatório Movimentação Geral Detalhada", "", 513, "frmRelTelex"},
    {"mnuRelTpEntGeral", "mnuRelA", u"Relatório &Movimentações (Geral)", "", 514, "frmRelTpEntGeral"},
    {"mnuRelNavioVg", "mnuRelA", u"Relatório &Navio/Viagem", "", 515, "frmRelNavioVg"},
    {"mnuRelNavVigAva", "mnuRelA", u"Relatório &Navio/Viagem/Avariados", "", 516, "frmRelNaioViagemDescRepar"},
    {"mnuRelPosicao", "mnuRelA", u"Relatório &Posição Diária", "", 517, "frmRelPosicao"},
    {"mnuRelPTI", "mnuRelA", u"Relatório de PTI", "", 518, "frmRelPTI"},
    {"mnuRelQEstoque", "mnuRelA", u"Relatório Quadro de Estoque Geral/Status", "", 519, "frmQuadro"},
    {"mnuRelEstoqueDia", "mnuRelA", u"Relatório Quadro de &Estoque do Dia", "", 520, "frmRelEstoque"},
    {"mnuRelStatus", "mnuRelA", u"Relatório Status", "", 521, "frmRelStatus"},
    {"mnuRelTpEnt", "mnuRelA", u"Relatório &Tipo de Movimentações", "", 522, "frmRelTpEntrada"},
    {"mnuRelTraRod", "mnuRelA", u"Relatório Transf.Rodoviaria", "", 523, "frmRelTranRod"},
    {"mnuRelTransport", "mnuRelA", u"Relatório Transportadora", "", 524, "frmRelTransportadora"},
    {"mnuTransLibExp", "mnuRelA", u"Relatório Transportadoras / Liberação Exportação", "", 525, "frmRelTraLibExport"},
    {"mnuRelevInf", "mnuRelA", u"Relatório de Levantamento de Informações", "", 526, "frmRelAnaProd"},
    {"mnuRelTotBooking", "mnuRelA", u"Relatório Totais do Booking em Aberto", "", 527, "frmRelTotBooking"},
    {"mnuRelLibExpGenSet", "mnuRelA", u"Relatório Liberação Exportação GenSet", "", 528, "frmRelLibExportGenSet"},
    {"mnuRelLavador", "mnuRelA", u"Relatório Lavador", "", 529, "frmRelLavador"},
    {"mnuRelSeg", "mnuRelA", u"Relatório Segregação", "", 530, "frmRelSegre"},
    {"mnuTerPes", "mnuRelA", u"Relatório (Terceiro Pessoal)", "", 531, "frmRelTercPessoal"},
    {"mnuRelMovEntradaSaidaGeral", "mnuRelA", u"Relatório de Movimentação (Entrada/Saida)", "", 532, "frmRelEntradaSaidaGeral"},
    {"mnuRelRepOfic", "mnuRelA", u"Relatório dos Containers Reparados/Oficinas", "", 533, "frmRelOficinas"},
    {"mnuRelAbast", "mnuRelA", u"Relatório Abastecimento GenSet", "", 534, "frmRelAbast"},
    {"mnuRelLacresSaida", "mnuRelA", u"Relatório de Saída de Lacres", "", 535, "frmRelLacresSaida"},
    {"mnuRelLacresEstoque", "mnuRelA", u"Relatório de Estoque de Lacres", "", 536, "frmRelLacresEstoque"},
    {"mnuRelLacresRetirados", "mnuRelA", u"Relatório de Retirada Avulsa de Lacres", "", 537, "frmRelLacresRetirados"},
    {"mnuLeasings", "", u"Leasin&gs", "", 6, ""},
    {"mnuLeasOnHire", "mnuLeasings", u"Reservas On-Hire / Venda", "", 61, "frmZIROnHire"},
    {"mnuLeasOfHire", "mnuLeasings", u"Autorização de Off-Hire", "", 62, "frmZIROffHire"},
    {"mnuLocacao", "", u"&Locação", "", 7, ""},
    {"mnuLiberacaoEquipamentos", "mnuLocacao", u"Liberação de Equipamentos - Locação", "", 71, "frmLibVzOnHireLocacao"},
    {"mnuDevolucaoEquipamentos", "mnuLocacao", u"Devolução de Equipamentos - Locação", "", 72, "frmRecDescVaziosLocacao"},
    {"mnufrmRelTpEntGeral", "mnuLocacao", u"Relatório de Movimentação de Containeres", "", 73, "frmRelTpEntGeralLocacao"},
    {"mnufrmRelPosicao", "mnuLocacao", u"Relatório de Locados", "", 74, "frmRelPosicao"},
    {"mnuUtil", "", u"&Utilitários", "", 8, ""},
    {"mnuAbastecimento", "mnuUtil", u"Abastecimento de GenSet", "", 81, "frmRegDieselGenSet"},
    {"mnuCanOfic", "mnuUtil", u"Cancelamento da passagem pela Oficina", "", 82, "frmCancelOficina"},
    {"mnuExc", "mnuUtil", u"Exclusão de Container", "", 83, "frmExcCntr"},
    {"mnuExcEst", "mnuUtil", u"Exclusão de Estimativa Avariada ou OK", "", 84, "frmExcEstima"},
    {"mnuManut", "mnuUtil", u"Manutenção do Container", "", 85, "frmManut"},
    {"mnuLog", "mnuUtil", u"Log do Sistema", "", 86, "frmLogSistema"},
    {"mnuPar", "mnuUtil", u"Parametrização", "", 87, "frmConf"},
    {"mnuPlaMov", "mnuUtil", u"Planilha - Movimentação Diária / Estoque", "", 88, "frmPlaMovDiaria"},
    {"mnuPlaContRepar", "mnuUtil", u"Planilha - Controle de Estrutura (Reparados ou Vistoriados)", "", 89, "frmPlanContReparos"},
    {"mnuConsRecuDev", "mnuUtil", u"Consultar Recusas de Devoluções", "", 810, "frmConsRecusas"},
    {"mnuRestPortosArmador", "mnuUtil", u"Restrição para Portos/Armador", "", 811, "frmRestPortosArmador"},
    {"mnuSolServ", "mnuUtil", u"Registro da Localização", "", 812, "frmSolicServico"},
    {"mnuEnviarFotos", "mnuUtil", u"Selecionar e Enviar Fotos", "", 813, "frmSolicEnvioFotos"},
    {"mnuVlrReefer", "mnuUtil", u"Valor total da Avaria do Reefer", "", 814, "frmVlrReefer"},
    {"mnuTrocaDeposito", "mnuUtil", u"Troca de Deposito", "", 815, "frmZIRTrocaDeposito"},
    {"mnuTransfCntr", "mnuUtil", u"Alteração de Numeração de Container", "", 816, "frmTransformacaoCntr"},
    {"mnuAutoRepLote", "mnuUtil", u"Autorização de Reparo em Lote", "", 817, "frmRelAutorLote"},
    {"mnApp", "mnuUtil", u"App Operacional", "", 818, ""},
    {"mnAppConsultaContainer", "mnApp", u"Consulta de Container", "", 8181, ""},
    {"mnAppInventario", "mnApp", u"Inventário", "", 8182, ""},
    {"mnAppPreGateImportacao", "mnApp", u"Pré-Gate de Devolução", "", 8183, ""},
    {"mnAppPreGateExportacao", "mnApp", u"Pre-Gate de Liberação", "", 8184, ""},
    {"mnAppPrecadReceb", "mnApp", u"Pré-Cadastro de Devolução", "", 8185, ""},
    {"mnAppPrecadastro", "mnApp", u"Pré Cadastro de Liberação", "", 8186, ""},
    {"mnAppRecebimentoVazio", "mnApp", u"Recebimento de Container", "", 8187, ""},
    {"mnAppCarregarContainer", "mnApp", u"Carregar Container", "", 8188, ""},
    {"mnAppLiberacaoContainer", "mnApp", u"Liberação Vazio Exp", "", 8189, ""},
    {"mnAppOvacao", "mnApp", u"Liberação Ovação Cheio", "", 81810, ""},
    {"mnAppLiberacaoCheio", "mnApp", u"Liberação Cheio / Apoio", "", 81811, ""},
    {"mnAppSegregacaoBooking", "mnApp", u"Segregação Booking", "", 81812, ""},
    {"mnAppSegregacaoEmbarque", "mnApp", u"Segregação Embarque", "", 81813, ""},
    {"mnAppSchedulesTotais", "mnApp", u"Schedule Descarga e Embarque", "", 81814, ""},
    {"mnAppDescargaContainer", "mnApp", u"Descarga de Vazios", "", 81815, ""},
    {"mnAppEmbarqueContainer", "mnApp", u"Embarque de Vazios / Transferência", "", 81816, ""},
    {"mnAppVistoria", "mnApp", u"Vistoria", "", 81817, ""},
    {"mnAppFotos", "mnApp", u"Fotos", "", 81818, ""},
    {"mnAppEntradaSaidaOficina", "mnApp", u"Entrada / Saída Oficina", "", 81819, ""},
    {"mnAppLavadorUnitario", "mnApp", u"Lavador Unitário", "", 81820, ""},
    {"mnAppStatusMaquinario", "mnApp", u"Alteração Status maquinário", "", 81821, ""},
    {"mnAppRemoverContainer", "mnApp", u"Posicionamento de container", "", 81822, ""},
    {"mnAppRegistroOleo", "mnApp", u"Abastecimento de GenSet\u00A0", "", 81823, ""},
    {"mnuSup", "", u"Su&pervisor", "", 9, ""},
    {"mnuAltSen", "mnuSup", u"&Alterar Senha", "", 91, "frmAlterarSenha"},
    {"mnuTipAce", "mnuSup", u"&Tipos de Acessos", "", 92, "frmAcessos"},
    {"mnuUsu", "mnuSup", u"&Usuarios", "", 93, "frmUsuarios"},
    {"mnuSair", "", u"&Sair", "", 90, ""},
    {"mnuSair1", "mnuSair", u"Sai&r", "", 901, ""},
    {"mnuSobre", "mnuSair", u"Sobr&e", "", 902, "frmSobre"},
};

// Needs two passes over the table: whether a row is a submenu depends on rows that come after it,
// so the parents are gathered before any row is classified. The result keeps the table's order,
// which itensDaArvoreDeAcessos relies on to find its first row and to settle equal help numbers.
QList<ItemMenu> montaItens()
{
    QList<ItemMenu> itens;
    // Keyed by parent name. What counts later is whether a name is present: mnuInstrucao gets an
    // entry through mnuInstUni and mnuInstMult, while mnuDama, which no row names as its parent,
    // gets none.
    QHash<QString, int> filhos;
    for (const Linha& l : kMenu)
        filhos[QString::fromLatin1(l.pai)] += 1;
    for (const Linha& l : kMenu) {
        ItemMenu i;
        i.nome = QString::fromLatin1(l.nome);
        i.pai = QString::fromLatin1(l.pai);
        // The title alone goes through fromUtf16; the other text fields are plain ASCII, for which
        // Latin-1 conversion is exact.
        i.titulo = QString::fromUtf16(l.titulo);
        i.atalho = QString::fromLatin1(l.atalho);
        i.helpContextId = l.helpContextId;
        i.formulario = QString::fromLatin1(l.formulario);
        // The order of these tests decides the kind. An empty parent wins first, so mnuCad is a
        // Menu although it also has children. Separators come next, known by their title alone. A
        // row with children is a Submenu even if it names a form, and podeAbrir would then pass
        // over that form, as it looks at Formulario rows only. mnuSair1 has neither children nor
        // form and is picked out by name; renaming it in the table alone would turn it into
        // SemAcao, the kind left for rows such as mnAppFotos.
        if (i.pai.isEmpty())
            i.tipo = TipoItemMenu::Menu;
        else if (i.titulo == QLatin1String("-"))
            i.tipo = TipoItemMenu::Separador;
        else if (filhos.contains(i.nome))
            i.tipo = TipoItemMenu::Submenu;
        else if (!i.formulario.isEmpty())
            i.tipo = TipoItemMenu::Formulario;
        else if (i.nome == QLatin1String("mnuSair1"))
            i.tipo = TipoItemMenu::Sair;
        else
            i.tipo = TipoItemMenu::SemAcao;
        itens.append(i);
    }
    return itens;
}

}  // namespace

// The list is built at the first call and shared from then on. Being const, it is never
// reallocated, which keeps the addresses handed out by itemMenu valid.
const QList<ItemMenu>& itensMenu()
{
    static const QList<ItemMenu> itens = montaItens();
    return itens;
}

// Returns nullptr for a name the menu does not have, so callers must test the result, as
// Direitos::alcancavel does. A found item belongs to the shared list and must not be deleted.
const ItemMenu* itemMenu(const QString& nome)
{
    // The index stores positions rather than copies of the items, and is filled once from the
    // finished list. It stays correct because that list does not change afterwards.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& itens = itensMenu();
        for (int i = 0; i < itens.size(); ++i)
            h.insert(itens[i].nome, i);
        return h;
    }();
    const auto it = indice.constFind(nome);
    return it == indice.constEnd() ? nullptr : &itensMenu()[*it];
}

// Takes out every ampersand, wherever it stands: "C&ontainers" becomes "Containers" and "Trac&k do
// Container" becomes "Track do Container". A doubled ampersand would vanish as well, so a title
// cannot show a literal one through this function. The argument itself is left as it was.
QString tituloSemAtalho(const QString& titulo)
{
    QString t = titulo;
    t.remove(QLatin1Char('&'));
    return t;
}

QList<ItemMenu> itensDaArvoreDeAcessos()
{
    QList<ItemMenu> lista;
    for (const ItemMenu& item : itensMenu())
        if (item.nome.startsWith(QLatin1String("mn")))
            lista << item;
    // The size test keeps begin() + 1 within the list when it is empty. Sorting starts at the
    // second element so that the root keeps its place whatever its number. The comparison is
    // numeric, so the top-level menus 2 to 9 follow the root, and then come 11, 12 and so on. The
    // sort must be stable because numbers repeat: of the two rows with 301, mnuPreRec1 stays ahead
    // of mnuDescVz, as in the table, and the order is the same on each call.
    if (lista.size() > 1)
        std::stable_sort(lista.begin() + 1, lista.end(), [](const ItemMenu& a, const ItemMenu& b) { return a.helpContextId < b.helpContextId; });
    return lista;
}

}  // namespace qv
