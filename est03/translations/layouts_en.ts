<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Layouts</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0 à 9999</source>
        <translation>0 to 9999</translation>
    </message>
    <message>
        <source>0 à 99999</source>
        <translation>0 to 99999</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Almoxarifado:</source>
        <translation>Warehouse:</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Classificação Abate</source>
        <translation>Slaughter Grade</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Contrato:</source>
        <translation>Contract:</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Bx</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Câmara:</source>
        <translation>Chamber:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Base:</source>
        <translation>Base Date:</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dias Estoque</source>
        <translation>Days in Stock</translation>
    </message>
    <message>
        <source>Dias Estoque:</source>
        <translation>Days in Stock:</translation>
    </message>
    <message>
        <source>Dias Produção</source>
        <translation>Days Since Production</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Days to Expiry</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dt. Produção</source>
        <translation>Prod. Date</translation>
    </message>
    <message>
        <source>EST03</source>
        <translation>EST03</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packing</translation>
    </message>
    <message>
        <source>Embalagem:</source>
        <translation>Packing:</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Endereçadas</source>
        <translation>Addressed</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Espécie Movimento:</source>
        <translation>Movement Kind:</translation>
    </message>
    <message>
        <source>Estoque Físico por Almoxarifado (Sintético)</source>
        <translation>Physical Stock by Warehouse (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Classificação Abate (Sintético)</source>
        <translation>Physical Stock by Slaughter Grade (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Contrato (Sintético)</source>
        <translation>Physical Stock by Contract (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara (Sintético)</source>
        <translation>Physical Stock by Chamber (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara e Endereço (Analítico)</source>
        <translation>Physical Stock by Chamber and Address (Detailed)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara e Endereço (Sintético)</source>
        <translation>Physical Stock by Chamber and Address (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Código de Rastreabilidade (Sintético)</source>
        <translation>Physical Stock by Traceability Code (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Produção (Sintético)</source>
        <translation>Physical Stock by Production Date (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Família e Grupo (Sintético)</source>
        <translation>Physical Stock by Family and Group (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Linha de Produto (Sintético)</source>
        <translation>Physical Stock by Product Line (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Nomenclatura e Linha Produto (Sintético)</source>
        <translation>Physical Stock by Nomenclature and Product Line (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Produto e Data de Produção (Sintético)</source>
        <translation>Physical Stock by Product and Production Date (Summary)</translation>
    </message>
    <message>
        <source>Estoque Físico por Tipo Conservação (Sintético)</source>
        <translation>Physical Stock by Storage Type (Summary)</translation>
    </message>
    <message>
        <source>Estoque em:</source>
        <translation>Stock at:</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Listar Caixas com produção "Bloqueada"</source>
        <translation>List boxes of "Blocked" production</translation>
    </message>
    <message>
        <source>Listar Somente Caixas em Câmaras Disponíveis para Venda</source>
        <translation>List Only Boxes in Chambers Available for Sale</translation>
    </message>
    <message>
        <source>Lote Separação (Sintético)</source>
        <translation>Picking Lot (Summary)</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Mix de Produto:</source>
        <translation>Product Mix:</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Avg.</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nomenclatura:</source>
        <translation>Nomenclature:</translation>
    </message>
    <message>
        <source>Numero ref.</source>
        <translation>Ref. number</translation>
    </message>
    <message>
        <source>Não Endereçadas</source>
        <translation>Not Addressed</translation>
    </message>
    <message>
        <source>Ordem venda</source>
        <translation>Sales order</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Pc</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Produção:</source>
        <translation>Production:</translation>
    </message>
    <message>
        <source>Pçs</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Qtde Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Qtde Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <source>SALDO ESTOQUE</source>
        <translation>STOCK BALANCE</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>SIF:</source>
        <translation>SIF:</translation>
    </message>
    <message>
        <source>TARVELLO Software</source>
        <translation>TARVELLO Software</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
    <message>
        <source>Tipo Conservação:</source>
        <translation>Storage Type:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Câmara:</source>
        <translation>Chamber Total:</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
</context>
</TS>
