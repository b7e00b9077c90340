<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Layouts</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0 à 9999</source>
        <translation>0 a 9999</translation>
    </message>
    <message>
        <source>0 à 99999</source>
        <translation>0 a 99999</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Almoxarifado:</source>
        <translation>Almacén:</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Classificação Abate</source>
        <translation>Clasificación Faena</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Contrato:</source>
        <translation>Contrato:</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Cj</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Câmara:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Base:</source>
        <translation>Fecha Base:</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Dias Estoque</source>
        <translation>Días Stock</translation>
    </message>
    <message>
        <source>Dias Estoque:</source>
        <translation>Días Stock:</translation>
    </message>
    <message>
        <source>Dias Produção</source>
        <translation>Días Producción</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Dt. Produção</source>
        <translation>F. Producción</translation>
    </message>
    <message>
        <source>EST03</source>
        <translation>EST03</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Embalagem:</source>
        <translation>Embalaje:</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Endereçadas</source>
        <translation>Con Dirección</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Espécie Movimento:</source>
        <translation>Especie Movimiento:</translation>
    </message>
    <message>
        <source>Estoque Físico por Almoxarifado (Sintético)</source>
        <translation>Stock Físico por Almacén (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Classificação Abate (Sintético)</source>
        <translation>Stock Físico por Clasificación Faena (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Contrato (Sintético)</source>
        <translation>Stock Físico por Contrato (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara (Sintético)</source>
        <translation>Stock Físico por Cámara (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara e Endereço (Analítico)</source>
        <translation>Stock Físico por Cámara y Dirección (Analítico)</translation>
    </message>
    <message>
        <source>Estoque Físico por Câmara e Endereço (Sintético)</source>
        <translation>Stock Físico por Cámara y Dirección (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Código de Rastreabilidade (Sintético)</source>
        <translation>Stock Físico por Código de Trazabilidad (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Data de Produção (Sintético)</source>
        <translation>Stock Físico por Fecha de Producción (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Família e Grupo (Sintético)</source>
        <translation>Stock Físico por Familia y Grupo (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Linha de Produto (Sintético)</source>
        <translation>Stock Físico por Línea de Producto (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Nomenclatura e Linha Produto (Sintético)</source>
        <translation>Stock Físico por Nomenclatura y Línea Producto (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Produto e Data de Produção (Sintético)</source>
        <translation>Stock Físico por Producto y Fecha de Producción (Sintético)</translation>
    </message>
    <message>
        <source>Estoque Físico por Tipo Conservação (Sintético)</source>
        <translation>Stock Físico por Tipo Conservación (Sintético)</translation>
    </message>
    <message>
        <source>Estoque em:</source>
        <translation>Stock en:</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Listar Caixas com produção "Bloqueada"</source>
        <translation>Listar Cajas con producción "Bloqueada"</translation>
    </message>
    <message>
        <source>Listar Somente Caixas em Câmaras Disponíveis para Venda</source>
        <translation>Listar Solo Cajas en Cámaras Disponibles para Venta</translation>
    </message>
    <message>
        <source>Lote Separação (Sintético)</source>
        <translation>Lote Separación (Sintético)</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Mix de Produto:</source>
        <translation>Mix de Producto:</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Nomenclatura:</source>
        <translation>Nomenclatura:</translation>
    </message>
    <message>
        <source>Numero ref.</source>
        <translation>Número ref.</translation>
    </message>
    <message>
        <source>Não Endereçadas</source>
        <translation>Sin Dirección</translation>
    </message>
    <message>
        <source>Ordem venda</source>
        <translation>Orden venta</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Pc</source>
        <translation>Pz</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Produção:</source>
        <translation>Producción:</translation>
    </message>
    <message>
        <source>Pçs</source>
        <translation>Pzs</translation>
    </message>
    <message>
        <source>Qtde Caixas</source>
        <translation>Cant. Cajas</translation>
    </message>
    <message>
        <source>Qtde Dias</source>
        <translation>Cant. Días</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <source>SALDO ESTOQUE</source>
        <translation>SALDO STOCK</translation>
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
        <translation>Tipo Conservación:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total Câmara:</source>
        <translation>Total Cámara:</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
</context>
</TS>
