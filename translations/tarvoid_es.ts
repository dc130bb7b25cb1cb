<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Identifiers</name>
    <message>
        <source>Invalid American ID</source>
        <translation>ID Americana Inválida</translation>
    </message>
    <message>
        <source>Invalid American ID Range</source>
        <translation>Rango de ID Americana Inválido</translation>
    </message>
    <message>
        <source>USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.</source>
        <translation>Error de Format en Etiqueta USDA: Debe ser 2 dígitos, 3 alfabéticos y 4 dígitos.</translation>
    </message>
    <message>
        <source>USDA Tag length should be 9 characters only.</source>
        <translation>El largo de la etiqueta USDA debe ser solamente de 9 caracteres.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>INCOMPLETE: This Management ID is not correct. Only NUMBERS are allowed.</source>
        <translation>INCOMPLETO: Este código está incorrecto. Solo NUMEROS son permitidos.</translation>
    </message>
    <message>
        <source>INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up to 6 digits.</source>
        <translation>INCOMPLETO: Ingrese un Número VÁLIDO de ID de Adm.de Ganado. Debe ser mayor que 0 y de hasta 6 dígitos.</translation>
    </message>
    <message>
        <source>INCOMPLETE: Out of Range or Invalid ID -- please double-check.</source>
        <translation>INCOMPLETO: Fuera de Rango o ID Inválido -- favor revisar.</translation>
    </message>
    <message>
        <source>INCOMPLETE: This ID not associated with this Herd Mgmt # in Tag Series.</source>
        <translation>INCOMPLETO: Esta ID no está asociada c/éste # de Ganado en Series de Etiqurtas.</translation>
    </message>
    <message>
        <source>WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...</source>
        <translation>¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está FUERA DE RANGO. Favor Repetir...</translation>
    </message>
    <message>
        <source>Short: </source>
        <translation>Corto: </translation>
    </message>
    <message>
        <source>Breed Code: </source>
        <translation>Cod.Casta: </translation>
    </message>
    <message>
        <source>Long: </source>
        <translation>Largo: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
</context>
<context>
    <name>SchemaChecks</name>
    <message>
        <source>TARVO is Updating your System to the Latest Sires List.</source>
        <translation>TARVO está Actualizando su Sistema con la Última Lista de Sementales.</translation>
    </message>
    <message>
        <source>TARVO is Updating your System to the Latest Breeds List.</source>
        <translation>TARVO está Actualizando su Sistema con la Última Lista de Castas.</translation>
    </message>
    <message>
        <source>TARVO is Updating your System to the Latest Countries List.</source>
        <translation>TARVO está Actualizando su Sistema con la Última Lista de Países.</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About TarvoID</source>
        <translation>Acerca de TarvoID</translation>
    </message>
    <message>
        <source>Tarvo Identification System</source>
        <translation>Sistema de Identificación Tarvo</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Close (Alt+C)</source>
        <translation>Cerrar (Alt+C)</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Soporte: %1</translation>
    </message>
</context>
<context>
    <name>TFrmHelp</name>
    <message>
        <source>TarvoID Help</source>
        <translation>Ayuda de TarvoID</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>The user guide %1 was not found.</source>
        <translation>No se encontró la guía del usuario %1.</translation>
    </message>
</context>
<context>
    <name>TFrmLogManagement</name>
    <message>
        <source>Log Management</source>
        <translation>Administración de Bitácora</translation>
    </message>
    <message>
        <source>Display the Log for Review and Print.</source>
        <translation>Mostrar la Bitácora para Revisión e Impresión.</translation>
    </message>
    <message>
        <source>Review/Print Log</source>
        <translation>Revisar/Imprimir Bitácora</translation>
    </message>
    <message>
        <source>Submit Log File to Corvanta Association via FTP for Support Purposes.</source>
        <translation>Enviar la Bitácora a la Asociación Corvanta vía FTP para fines de Soporte.</translation>
    </message>
    <message>
        <source>Send Log File</source>
        <translation>Enviar Bitácora</translation>
    </message>
    <message>
        <source>Create a Log File copy for storing purposes. </source>
        <translation>Crear una copia de la Bitácora para almacenarla. </translation>
    </message>
    <message>
        <source>Archive Log File</source>
        <translation>Archivar Bitácora</translation>
    </message>
    <message>
        <source>Reset Log File to 0 Records.</source>
        <translation>Reiniciar la Bitácora a 0 Registros.</translation>
    </message>
    <message>
        <source>Reset Log File</source>
        <translation>Reiniciar Bitácora</translation>
    </message>
    <message>
        <source>Re-runs system checkup routine.</source>
        <translation>Vuelve a ejecutar la rutina de revisión del sistema.</translation>
    </message>
    <message>
        <source>System Check Routine</source>
        <translation>Rutina de Revisión del Sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>NO ENTRIES IN LOG...</source>
        <translation>BITACORA SIN ENTRADAS...</translation>
    </message>
    <message>
        <source>The Log File has been Archived as: </source>
        <translation>La Bitácora ha sido Almacenada como: </translation>
    </message>
    <message>
        <source>A New Log without Tracking Records has been created...</source>
        <translation>Una Nueva Bitácora sin Registros ha sido creada...</translation>
    </message>
    <message>
        <source>The Log File could not be Archived as: </source>
        <translation>La Bitácora no pudo ser Almacenada como: </translation>
    </message>
    <message>
        <source>YOU ARE ABOUT TO ERASE THE CONTENT OF PROGRAM LOG! Confirm here...</source>
        <translation>¡UD. ESTÁ A PUNTO DE BORRAR EL CONTENIDO DE LA BITÁCORA DEL PROGRAMA! Confirme aquí...</translation>
    </message>
    <message>
        <source>LOG FILE NO LONGER HAS TRACKING RECORDS, ONLY SYSTEM INFORMATION...</source>
        <translation>LA BITÁCORA YA NO CONTIENE NINGÚN REGISTRO, SOLO INFORMACIÓN DEL SISTEMA...</translation>
    </message>
    <message>
        <source>The Log File could not be Reset...</source>
        <translation>La Bitácora no pudo ser Reiniciada...</translation>
    </message>
    <message>
        <source>System Diagnostics Process has concluded Succesfully...</source>
        <translation>Proceso de Diagnóstico del Sistema ha finalizado Exitósamente...</translation>
    </message>
    <message>
        <source>Click OK to Return to Menu.</source>
        <translation>Presionar OK para Regresar al Menú.</translation>
    </message>
</context>
<context>
    <name>TFrmLogReport</name>
    <message>
        <source>TARVOID Log File (Review/Print)</source>
        <translation>Bitácora TARVOID (Revisar/Imprimir)</translation>
    </message>
    <message>
        <source>&amp;Print Log File</source>
        <translation>&amp;Imprimir Bitácora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>TarvoId Log File</source>
        <translation>Bitácora TarvoId</translation>
    </message>
</context>
<context>
    <name>TFrmProgressMonitor</name>
    <message>
        <source>Please wait...</source>
        <translation>Por favor espere...</translation>
    </message>
</context>
<context>
    <name>TFrmTarvoMain</name>
    <message>
        <source>TarvoId Main Menu</source>
        <translation>Menu Principal TarvoId</translation>
    </message>
    <message>
        <source>Tarvo Identification System</source>
        <translation>Sistema de Identificación Tarvo</translation>
    </message>
    <message>
        <source>This Process MAY Take Some Time... Please Be Patient!</source>
        <translation>Este Proceso PUEDE Tomar Algún Tiempo... ¡Por Favor Sea Paciente!</translation>
    </message>
    <message>
        <source>&amp;Management</source>
        <translation>Ad&amp;ministración</translation>
    </message>
    <message>
        <source>&amp;Applications</source>
        <translation>&amp;Aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Herd Owner</source>
        <translation>Dueño de &amp;Ganado</translation>
    </message>
    <message>
        <source>&amp;Service Sires</source>
        <translation>&amp;Sementales</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Revisar</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <translation>E&amp;spañol</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Respaldar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Res&amp;taurar</translation>
    </message>
    <message>
        <source>&amp;Upgrades</source>
        <translation>&amp;Actualizaciones</translation>
    </message>
    <message>
        <source>Archive &amp;Submitted Applications</source>
        <translation>Archivar Aplicaciones &amp;Enviadas</translation>
    </message>
    <message>
        <source>&amp;Delete Bad Tag Types</source>
        <translation>&amp;Borrar Tipos de Etiqueta Erróneos</translation>
    </message>
    <message>
        <source>&amp;Log Tools</source>
        <translation>&amp;Herramientas de Bitácora</translation>
    </message>
    <message>
        <source>&amp;Clean Cows Table</source>
        <translation>&amp;Limpiar Tabla de Vacas</translation>
    </message>
    <message>
        <source>&amp;Fix Apps.Review Table</source>
        <translation>&amp;Corregir Tabla Aps.Revisadas</translation>
    </message>
    <message>
        <source>Click here if you get ACCESS VIOLATION errors in REVIEW...</source>
        <translation>Presione aquí si obtiene errores de ACCESS VIOLATION en REVISAR...</translation>
    </message>
    <message>
        <source>&amp;Generate  Processes and Ports Listing</source>
        <translation>&amp;Generar Listado de Procesos y Puertos</translation>
    </message>
    <message>
        <source>&amp;Add Unlisted Countries</source>
        <translation>&amp;Añadir País No Listado</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;TARVO Help</source>
        <translation>Ayuda de &amp;TARVO</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>• Management</source>
        <translation>• Administración</translation>
    </message>
    <message>
        <source>• Applications</source>
        <translation>• Aplicaciones</translation>
    </message>
    <message>
        <source>• Preferences</source>
        <translation>• Preferencias</translation>
    </message>
    <message>
        <source>Herd Owner</source>
        <translation>Dueño de Ganado</translation>
    </message>
    <message>
        <source>Service Sires</source>
        <translation>Sementales</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Version %1  -  %2</source>
        <translation>Versión %1  -  %2</translation>
    </message>
    <message>
        <source>Total Cows Originally on File : </source>
        <translation>Total de Vacas Originalment en Archivo : </translation>
    </message>
    <message>
        <source>Total Obsolete Cows Discarded : </source>
        <translation>Total de Vacas Obsoletas Descartadas   : </translation>
    </message>
    <message>
        <source>Total Cows Remaining on File  : </source>
        <translation>Total de Vacas Remanentes en Archivo   : </translation>
    </message>
    <message>
        <source>Click OK To Finish the Process...</source>
        <translation>Presionar OK para Finalizar el Proceso...</translation>
    </message>
    <message>
        <source>Rebuild Process Concluded Succesfully!</source>
        <translation>¡Proceso de Reconstrucción Concluyó Exitósamente!</translation>
    </message>
</context>
<context>
    <name>TFrmUsrControls</name>
    <message>
        <source>User Options</source>
        <translation>Opciones de Usuario</translation>
    </message>
    <message>
        <source>Tarvo Options</source>
        <translation>Opciones Tarvo</translation>
    </message>
    <message>
        <source>&amp;Highlight active input field</source>
        <translation>&amp;Resaltar campo activo de entrada</translation>
    </message>
    <message>
        <source>Confirm &amp;before delete</source>
        <translation>Confirmar antes de &amp;borrar</translation>
    </message>
    <message>
        <source>Ask before &amp;committing changes</source>
        <translation>Confirmar antes de e&amp;fectuar cambios</translation>
    </message>
    <message>
        <source>&amp;Maximize ALL Screens size</source>
        <translation>&amp;Maximizar tamaño TODAS las Pantallas</translation>
    </message>
    <message>
        <source>Use &amp;ENTER to move to next field, SPACE to click buttons</source>
        <translation>&amp;Usar INTRO p/ir sig.campo, ESPACIADOR p/apretar botones</translation>
    </message>
    <message>
        <source>Restore Original &amp;Settings</source>
        <translation>Restaurar Valores &amp;Originales</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Tarvo Identification System Ver.6</source>
        <translation>Tarvo Identification System Ver.6</translation>
    </message>
    <message>
        <source>Loading... Please Wait!</source>
        <translation>Cargando... ¡Por Favor Espere!</translation>
    </message>
</context>
<context>
    <name>TarvoLanguage</name>
    <message>
        <source>Rename </source>
        <translation>Renombrar </translation>
    </message>
    <message>
        <source>Please enter a NEW name for </source>
        <translation>Favor Ingresar un NUEVO nombre para </translation>
    </message>
</context>
<context>
    <name>TarvoMessages</name>
    <message>
        <source>Tarvo ID Confirmation</source>
        <translation>Confirmación en Tarvo ID</translation>
    </message>
    <message>
        <source>Tarvo ID Message</source>
        <translation>Mensaje en Tarvo ID</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
