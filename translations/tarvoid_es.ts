<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accounts</name>
    <message>
        <source>No more Profiles fit under Account %1: the next Profile number would not fit the 8-character Account Number. Please use another Account Number.</source>
        <translation>No caben más Perfiles en la Cuenta %1: el siguiente número de Perfil no cabría en el Número de Cuenta de 8 caracteres. Por favor use otro Número de Cuenta.</translation>
    </message>
</context>
<context>
    <name>ApplicationRating</name>
    <message>
        <source>INCOMPLETE: The custom texts of the tag type &quot;%1&quot; hold a comma or a line break. Please correct them on the Tag Types screen.</source>
        <translation>INCOMPLETO: Los textos personalizados del tipo de etiqueta &quot;%1&quot; contienen una coma o un salto de línea. Favor corregirlos en la pantalla de Tipos de Etiqueta.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder for the Backup File does not exist.</source>
        <translation>La carpeta para el Archivo de Respaldo no existe.</translation>
    </message>
    <message>
        <source>Errors trying to BACKUP the DataBase. The previous Backup File was kept.</source>
        <translation>Errores tratando de RESPALDAR la Base de Datos. Se conservó el Archivo de Respaldo anterior.</translation>
    </message>
    <message>
        <source>The Backup File cannot be read. Your DataBase was NOT changed.</source>
        <translation>El Archivo de Respaldo no se puede leer. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase. Your DataBase was NOT changed.</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>The Backup File does not hold a TARVO DataBase. Your DataBase was NOT changed.</source>
        <translation>El Archivo de Respaldo no contiene una Base de Datos TARVO. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Please close every other screen before the RESTORE. Your DataBase was NOT changed.</source>
        <translation>Por favor cierre todas las otras pantallas antes de la RESTAURACION. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>The DataBase is named by an alias on its server: it is restored there by its administrator. Your DataBase was NOT changed.</source>
        <translation>La Base de Datos está nombrada por un alias en su servidor: la restaura allí su administrador. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Errors trying to keep a copy of your DataBase before the RESTORE. Your DataBase was NOT changed.</source>
        <translation>Errores tratando de guardar una copia de su Base de Datos antes de la RESTAURACION. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Other computers are working with the DataBase. Ask them to close TARVO, then RESTORE again. Your DataBase was NOT changed.</source>
        <translation>Otras computadoras están trabajando con la Base de Datos. Pídales que cierren TARVO y luego RESTAURE de nuevo. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase. Your DataBase was put back as it was.</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos. Su Base de Datos fue devuelta a como estaba.</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase, and your DataBase could not be put back. A copy of it was kept on the server:</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos, y su Base de Datos no pudo ser devuelta. Se conservó una copia de ella en el servidor:</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase. Your DataBase could not be opened before the RESTORE either.</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos. Su Base de Datos tampoco se podía abrir antes de la RESTAURACION.</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase: the restored DataBase does not open.</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos: la Base de Datos restaurada no se puede abrir.</translation>
    </message>
    <message>
        <source>Errors trying to RESTORE the DataBase: the restored DataBase does not open, and your DataBase could not be put back in its place. It is kept in:</source>
        <translation>Errores tratando de RESTAURAR la Base de Datos: la Base de Datos restaurada no se puede abrir, y su Base de Datos no pudo ser devuelta a su lugar. Se guarda en:</translation>
    </message>
</context>
<context>
    <name>CalfNaming</name>
    <message>
        <source>The name list &quot;%1&quot; is missing or empty.
Random name parts stay empty until the list is restored.</source>
        <translation>La lista de nombres &quot;%1&quot; no existe o está vacía.
Las partes aleatorias del nombre quedan vacías hasta que se restaure la lista.</translation>
    </message>
</context>
<context>
    <name>DatabaseCopies</name>
    <message>
        <source>The TARVOID Database was missing: it was put back from its copy %1, kept by a RESTORE.</source>
        <translation>Faltaba la Base de Datos TARVOID: se repuso desde su copia %1, guardada por una RESTAURACION.</translation>
    </message>
    <message>
        <source>The last RESTORE was interrupted before it replaced your DataBase: your DataBase was NOT changed.</source>
        <translation>La última RESTAURACION se interrumpió antes de reemplazar su Base de Datos: su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>The last RESTORE was interrupted after it replaced your DataBase with the Backup File.</source>
        <translation>La última RESTAURACION se interrumpió después de reemplazar su Base de Datos con el Archivo de Respaldo.</translation>
    </message>
    <message>
        <source>The last RESTORE was interrupted after it replaced your DataBase with the Backup File. Your DataBase from before the RESTORE is kept in %1.</source>
        <translation>La última RESTAURACION se interrumpió después de reemplazar su Base de Datos con el Archivo de Respaldo. Su Base de Datos de antes de la RESTAURACION se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>FieldMessages</name>
    <message>
        <source>INCORRECT: This date is not VALID. Please review...</source>
        <translation>INCORRECTO: Esta fecha no es VÁLIDA. Favor revisar...</translation>
    </message>
    <message>
        <source>Enter Barn Name up to 10 characters.</source>
        <translation>Ingresar Nombre de Establo hasta 10 caracteres.</translation>
    </message>
    <message>
        <source>Verify: Calf Name and/or Tag Settings require a Barn Name.</source>
        <translation>Verificar: Nombre de Becerro y/o Seteos de Etiqueta requieren Nombre de Establo.</translation>
    </message>
    <message>
        <source>Enter a Valid USDA Eartag.</source>
        <translation>Ingresar una Etiqueta USDA Válida.</translation>
    </message>
    <message>
        <source>Enter a either a Valid American ID or a Valid RFID.</source>
        <translation>Ingresar una ID Americana Válida o un RFID Válido.</translation>
    </message>
    <message>
        <source>Assign a Calf name up to 27 Characters.</source>
        <translation>Asignar un nombre de Becerro de hasta 27 Caracteres.</translation>
    </message>
    <message>
        <source>INCOMPLETE: Calf name must be 27 characters or less|INCOMPLETE: please make sure the calf name is 27 characters or less</source>
        <translation>INCOMPLETO: El nombre del becerro debe tener 27 caracteres o menos|INCOMPLETO: favor asegurarse de que el nombre del becerro tenga 27 caracteres o menos</translation>
    </message>
    <message>
        <source>INCOMPLETE: Not enough data to generate full name.</source>
        <translation>INCOMPLETO: No hay datos suficientes para generar el nombre completo.</translation>
    </message>
    <message>
        <source>INCOMPLETE: Please enter a full name.</source>
        <translation>INCOMPLETO: Favor ingresar un nombre completo.</translation>
    </message>
    <message>
        <source>INCOMPLETE: CANNOT use the word BULL in the Name.</source>
        <translation>INCOMPLETO: NO PUEDE usarse la palabra BULL en el Nombre.</translation>
    </message>
    <message>
        <source>INCOMPLETE: CANNOT use APOSTROPHES in the Name.</source>
        <translation>INCOMPLETO: NO PUEDEN usarse APÓSTROFES en el Nombre.</translation>
    </message>
    <message>
        <source>Select or type the NAAB or registration code.</source>
        <translation>Elegir o escribir el código NAAB o de registro.</translation>
    </message>
    <message>
        <source>Verify: Unknown or Invalid Sire. (Service Sire).</source>
        <translation>Verificar: Toro Desconocido o Inválido. (Toro de Servicio).</translation>
    </message>
    <message>
        <source>Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.</source>
        <translation>Verificar: NO es un ID de Toro válido|Verificar: Favor ingresar un ID de toro válido.</translation>
    </message>
    <message>
        <source>Verify: Missing NAAB or short name|Verify: Sire NAAB or short name is required for the calf name or the current tag type, but not available for this sire.</source>
        <translation>Verificar: Falta NAAB o nombre corto|Verificar: El nombre del becerro o el tipo de etiqueta actual requieren el NAAB o el nombre corto del toro, pero este toro no los tiene.</translation>
    </message>
    <message>
        <source>Verify: Invalid Sire ID|Verify: This Sire is Unregistered and does NOT have NAAB or Short Name.</source>
        <translation>Verificar: ID de Toro Inválido|Verificar: Este Toro No está Registrado y NO tiene NAAB ni Nombre Corto.</translation>
    </message>
    <message>
        <source>Verify: Invalid Sire ID|Verify: This Unregistered Sire does NOT have NAAB or Short Name</source>
        <translation>Verificar: ID de Toro Inválido|Verificar: Este Toro No Registrado NO tiene NAAB ni Nombre Corto</translation>
    </message>
    <message>
        <source>INCOMPLETE: Multiple Sires were found: Please check the Sire list</source>
        <translation>INCOMPLETE: Multiple Sires were found: Please check the Sire list</translation>
    </message>
    <message>
        <source>Verify: Invalid Sire ID|Verify: Sire NAAB/Registartion Number not Found in Master or Sire lists</source>
        <translation>Verify: Invalid Sire ID|Verify: Sire NAAB/Registartion Number not Found in Master or Sire lists</translation>
    </message>
    <message>
        <source>Application Dam&apos;s ID Number.</source>
        <translation>Número de Madre para la Aplicación.</translation>
    </message>
    <message>
        <source>Verify: DAM ID is Unknown|Verify: current Dam ID is not a Reg/National ID or USDA number.</source>
        <translation>Verificar: ID MADRE es Desconocido|Verificar: actual ID Madre no es ID Reg/Nacional ID o número USDA.</translation>
    </message>
    <message>
        <source>Verify: enter a Dam ID number|Verify: Enter the Dam ID, or &quot;UNK&quot; if the dam is unknown, or &quot;CM&quot; followed by the management ID.</source>
        <translation>Verificar: ingresar un número ID a la Madre|Verificar: Ingresar el ID de Madre, o &quot;UNK&quot; si la madre es desconocida, o &quot;CM&quot; seguido por ID gerencial.</translation>
    </message>
    <message>
        <source>Verify: CANNOT use CM|Verify: This is a Basic Application, CANNOT use CM.</source>
        <translation>Verificar: NO PUEDE usar CM|Verificar: Esta es una Aplicación Básica, NO PUEDE usar CM.</translation>
    </message>
    <message>
        <source>Verify: Dam Id is Not Valid|Verify: This is NOT a Valid American or Canadian Dam ID.</source>
        <translation>Verificar: ID de Madre No es Válido|Verificar: Este NO ES un ID American or Canadian Materno válido.</translation>
    </message>
    <message>
        <source>Verify: CANNOT use CM|To Use DAM HERD MANAGEMENT Number, the Dam MUST also be submitted for ID in the SAME Batch.</source>
        <translation>Verificar: NO PUEDE usar CM|Para usar un número GERENCIAL GANADO MATERNO, la Madre DEBE ser enviada para ID en este MISMO paquete.</translation>
    </message>
    <message>
        <source>Confirm CM|Verify: This Application NEEDS the CM Prefix.</source>
        <translation>Confirmar CM|Verificar: Esta Aplicación NECESITA el Prefijo CM</translation>
    </message>
    <message>
        <source>Verify: enter a VALID Dam ID number|Verify: The Number Provided is NOT VALID, Enter a VALID Dam ID.</source>
        <translation>Verificar: ingresar un número VALIDO de ID de Madre|Verificar: El Número provisto NO ES VALIDO, Ingresar un ID de Madre VALIDO</translation>
    </message>
    <message>
        <source>DAM ID: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...</source>
        <translation>ID MADRE: ¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está FUERA DE RANGO. Favor Repetir...</translation>
    </message>
    <message>
        <source>Enter Dam Barn Name up to 10 characters.</source>
        <translation>Ingresar Nombre de Establo Materno hasta 10 caracteres.</translation>
    </message>
    <message>
        <source>INCOMPLETE: Dam Barn Name should be 10 characters or less.</source>
        <translation>INCOMPLETO: Nombre de Establo Materno debe ser de 10 caracteres o menos.</translation>
    </message>
    <message>
        <source>Verify: Calf Name and/or Tag Settings requiere a Dam Barn Name.</source>
        <translation>Verificar: Nombre de Becerro y/o Seteos de Etiqueta requieren Nombre de Establo Materno.</translation>
    </message>
    <message>
        <source>Provide a Service Date within accepted ranges.</source>
        <translation>Suministrar una Fecha de Servicio dentro de los rangos aceptados.</translation>
    </message>
    <message>
        <source>INCOMPLETE: provide a valid service date.</source>
        <translation>INCOMPLETO: proveer una fecha de servicio válida|INCOMPLETO: favor proveer una fecha de servicio válida.</translation>
    </message>
    <message>
        <source>Verify: double-check the service date.</source>
        <translation>Verificar: revisar fecha de servicio.</translation>
    </message>
    <message>
        <source>Verify: Unknown or Invalid Sire. (Previous Sire).</source>
        <translation>Verificar: Toro Desconocido o Inválido. (Toro Anterior).</translation>
    </message>
    <message>
        <source>Provide a Previous Service Date within accepted ranges.</source>
        <translation>Suministrar una Fecha de Servicio Anterior dentro de los rangos aceptados.</translation>
    </message>
    <message>
        <source>Verify: double-check the Previous Service Date Provided.</source>
        <translation>Verificar: revisar la Fecha de Servicio Anterior suministrada.</translation>
    </message>
    <message>
        <source>Please Provide a Valid Recovery (freeze) Date.</source>
        <translation>Por Favor, Suministre una fecha Válida de Recuperación (congelamiento).</translation>
    </message>
    <message>
        <source>Verify: please double-check the recovery date.  Recovery Date must be same as Transfer date</source>
        <translation>Verificar: favor revisar la fecha de recuperación.  Recovery Date must be same as Transfer date</translation>
    </message>
    <message>
        <source>Verify: please double-check the recovery date.  Recovery Date must be earlier than Transfer date</source>
        <translation>Verificar: favor revisar la fecha de recuperación.  Recovery Date must be earlier than Transfer date</translation>
    </message>
    <message>
        <source>Please Provide a Valid Transfer Date.</source>
        <translation>Por Favor, Suministre una fecha Válida de Transferencia.</translation>
    </message>
    <message>
        <source>WARNING: please verify, Transfer Date is Invalid.</source>
        <translation>ADVERTENCIA: favor verificar, Fecha de Transferencia es Inválida.</translation>
    </message>
    <message>
        <source>Enter ID of Recipient Animal.</source>
        <translation>Ingresar ID del Animal Receptor</translation>
    </message>
    <message>
        <source>WARNING: The Name CANNOT contains commas. Please Repeat.</source>
        <translation>ADVERTENCIA: El Nombre NO PUEDE contener comas. Favor Repetir.</translation>
    </message>
    <message>
        <source>Verify: enter a VALID Recipient ID number|Verify: The Number Provided is NOT VALID, Enter a VALID Recipient ID.</source>
        <translation>Verificar: ingresar un número VALIDO de ID de Receptora|Verificar: El Número provisto NO ES VALIDO, Ingresar un ID de Receptora VALIDO</translation>
    </message>
    <message>
        <source>RECIPIENT ANIMAL: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...</source>
        <translation>ANIMAL RECEPTOR: ¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está FUERA DE RANGO. Favor Repetir...</translation>
    </message>
    <message>
        <source>Please Provide a Valid Aspiration Date.</source>
        <translation>Please Provide a Valid Aspiration Date.</translation>
    </message>
    <message>
        <source>Verify: please double-check the Asiration date.  Aspiration Date must be earlier than Recovery date </source>
        <translation>Verify: please double-check the Asiration date.  Aspiration Date must be earlier than Recovery date</translation>
    </message>
    <message>
        <source>INCOMPLETE: The Barn Name CANNOT contain commas or line breaks.</source>
        <translation>INCOMPLETO: El Nombre de Establo NO PUEDE contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>INCOMPLETE: CANNOT use COMMAS or line breaks in the Name.</source>
        <translation>INCOMPLETO: NO se pueden usar COMAS ni saltos de línea en el Nombre.</translation>
    </message>
    <message>
        <source>INCOMPLETE: The Sire ID CANNOT contain commas or line breaks.</source>
        <translation>INCOMPLETO: La ID del Semental NO PUEDE contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>INCOMPLETE: The Dam ID CANNOT contain commas or line breaks.</source>
        <translation>INCOMPLETO: La ID de la Madre NO PUEDE contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>INCOMPLETE: The Dam Barn Name CANNOT contain commas or line breaks.</source>
        <translation>INCOMPLETO: El Nombre de Establo de la Madre NO PUEDE contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>INCOMPLETE: The Previous Sire ID CANNOT contain commas or line breaks.</source>
        <translation>INCOMPLETO: La ID del Semental Previo NO PUEDE contener comas ni saltos de línea.</translation>
    </message>
    <message>
        <source>Insert a Number greater than 0 and less or equal than 999999.</source>
        <translation>Insertar un Número mayor que 0 y menor o igual a 999999.</translation>
    </message>
</context>
<context>
    <name>FieldMessagesBirthDate</name>
    <message>
        <source>Insert the Calf&apos;s Date of Birth.</source>
        <translation>Insertar la fecha de Nacimiento del Becerro.</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Resolving hostname %1.</source>
        <translation>Resolviendo el nombre del servidor %1.</translation>
    </message>
    <message>
        <source>Connecting to %1.</source>
        <translation>Conectando a %1.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Transferring file %1.</source>
        <translation>Transfiriendo el archivo %1.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>Transferencia concluida.</translation>
    </message>
    <message>
        <source>Transfer aborted.</source>
        <translation>Transferencia abortada.</translation>
    </message>
    <message>
        <source>Disconnecting.</source>
        <translation>Desconectando.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Desconectado.</translation>
    </message>
</context>
<context>
    <name>FtpStatus</name>
    <message>
        <source>Connecting to Corvanta FTP Site...</source>
        <translation>Conectando al Sitio FTP de Corvanta...</translation>
    </message>
    <message>
        <source>Connection established with Corvanta Server...</source>
        <translation>Conexión establecida con el Server Corvanta...</translation>
    </message>
    <message>
        <source>Disconnecting from Corvanta FTP Site...</source>
        <translation>Desconectando del Sitio FTP Corvanta...</translation>
    </message>
    <message>
        <source>The Connection with Corvanta has been dropped normally...</source>
        <translation>La Conexión con Corvanta ha sido suspendida normalmente...</translation>
    </message>
    <message>
        <source>Transfering requested Files...</source>
        <translation>Transfiriendo Archivos requeridos...</translation>
    </message>
    <message>
        <source>The Communication is Working...</source>
        <translation>La Comunicación está Funcionando...</translation>
    </message>
    <message>
        <source>File Transmission successfully completed...</source>
        <translation>La Transmisión del archivo fué concluída exitósamente...</translation>
    </message>
    <message>
        <source>The Process has been aborted while trying to overwrite file...</source>
        <translation>El Proceso fué abortado mientras intentaba sobrescribir archivo...</translation>
    </message>
</context>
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
    <name>ImportSets</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>ManualApplications</name>
    <message>
        <source>Record %1 Could NOT BE Removed! </source>
        <translation>¡El Registro %1 NO PUDO SER Borrado! </translation>
    </message>
    <message>
        <source>A calf with the same management ID and Herd Account Profile already exists in the Database</source>
        <translation>Un becerro con el mismo ID gerencial y Perfil de Cuenta de Ganado ya existe en la Base de Datos</translation>
    </message>
    <message>
        <source>The application is no longer among the pending applications.</source>
        <translation>La aplicación ya no está entre las aplicaciones pendientes.</translation>
    </message>
    <message>
        <source>This application is being changed on another computer. Nothing was saved; load it again to see the other changes.</source>
        <translation>Esta aplicación está siendo modificada en otra computadora. No se guardó nada; cárguela de nuevo para ver los otros cambios.</translation>
    </message>
</context>
<context>
    <name>Propagation</name>
    <message>
        <source>Please Wait!</source>
        <translation>¡Por Favor Espere!</translation>
    </message>
    <message>
        <source>TARVO is updating ALL Applications on Profiles...</source>
        <translation>TARVO está actualizando TODAS las Aplicaciones de los Perfiles...</translation>
    </message>
    <message>
        <source>Applications updated: %1</source>
        <translation>Aplicaciones actualizadas: %1</translation>
    </message>
</context>
<context>
    <name>RemoteUpdates</name>
    <message>
        <source>The Update Information File could not be downloaded; no updates were checked.</source>
        <translation>No se pudo bajar el Archivo de Información de Actualizaciones; no se revisaron actualizaciones.</translation>
    </message>
    <message>
        <source>The Update Information File is incomplete or damaged; no updates were checked.</source>
        <translation>El Archivo de Información de Actualizaciones está incompleto o dañado; no se revisaron actualizaciones.</translation>
    </message>
    <message>
        <source>The Updates could not be checked: there is no connection with the database.</source>
        <translation>No se pudieron revisar las Actualizaciones: no hay conexión con la base de datos.</translation>
    </message>
    <message>
        <source>TARVO is checking if your Computer has the Latest Updates...</source>
        <translation>TARVO está revisando si su Computador tiene las últimas Actualizaciones...</translation>
    </message>
    <message>
        <source>Examining Executable...</source>
        <translation>Examinando Ejecutable...</translation>
    </message>
    <message>
        <source>Examining Master Sires...</source>
        <translation>Examinando Maestro de Sementales ...</translation>
    </message>
    <message>
        <source>TARVO is DOWNLOADING the Latest MASTER SIRES Table...</source>
        <translation>TARVO está BAJANDO la Última Tabla MAESTRA DE SEMENTALES...</translation>
    </message>
    <message>
        <source>Examining Breeds Table...</source>
        <translation>Examinando Tabla de Castas...</translation>
    </message>
    <message>
        <source>TARVO is DOWNLOADING the Latest BREEDS Table...</source>
        <translation>TARVO está BAJANDO la Última Tabla de CASTAS...</translation>
    </message>
    <message>
        <source>Examining Countries Table...</source>
        <translation>Examinando Tabla de Países...</translation>
    </message>
    <message>
        <source>TARVO is DOWNLOADING the Latest COUNTRIES Table...</source>
        <translation>TARVO está BAJANDO la Última Tabla de PAÍSES...</translation>
    </message>
    <message>
        <source>Examining HELP File...</source>
        <translation>Examinando Archivo de AYUDA...</translation>
    </message>
    <message>
        <source>TARVO is Updating your System to the Latest HELP Document...</source>
        <translation>TARVO está Actualizando su Sistema con el Último Documento de AYUDA...</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>The Update could not be downloaded; it will be tried again on the next Transmission...</source>
        <translation>La Actualización no pudo ser bajada; se intentará nuevamente en la próxima Transmisión...</translation>
    </message>
    <message>
        <source>Update Process Performed...</source>
        <translation>Proceso de Actualización Efectuado...</translation>
    </message>
    <message>
        <source>Tables Transactions Committed...</source>
        <translation>Transacciones en Tablas Confirmadas...</translation>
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
    <message>
        <source>These codes are stored more than once; give each record its own code (until then two computers may draw the same code):</source>
        <translation>Estos códigos están guardados más de una vez; dé a cada registro su propio código (hasta entonces dos computadoras pueden tomar el mismo código):</translation>
    </message>
</context>
<context>
    <name>SendLog</name>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>Your Log File WAS NOT SENT! Please, Retry...</source>
        <translation>¡Su Bitácora NO FUÉ ENVIADA! Por Favor, Reintente...</translation>
    </message>
    <message>
        <source>WARNING: There is NO Internet Connection!. Please establish connection and Retry...</source>
        <translation>¡ADVERTENCIA: NO hay Conexión de Internet!. Por Favor establezca la conexión y Reintente...</translation>
    </message>
    <message>
        <source>ERROR: The File you are trying to Submit ALREADY EXISTS! Please Review...</source>
        <translation>ERROR: ¡El Archivo que trata de enviar YA EXISTE! Por Favor Revise...</translation>
    </message>
    <message>
        <source>The Log File could not be copied for sending.</source>
        <translation>No se pudo copiar la Bitácora para enviarla.</translation>
    </message>
</context>
<context>
    <name>Sires</name>
    <message>
        <source>(None Selected)</source>
        <translation>(Sin Selección)</translation>
    </message>
    <message>
        <source>(Sire Unknown)</source>
        <translation>(Semental Desconocido)</translation>
    </message>
    <message>
        <source>(Sire Unidentified)</source>
        <translation>(Semental No Identificado)</translation>
    </message>
</context>
<context>
    <name>SubmissionFiles</name>
    <message>
        <source>The submission record of application %1 cannot be written: the PIN %2 does not fit in four digits (Too many characters in number).</source>
        <translation>El registro de envío de la aplicación %1 no se puede escribir: el PIN %2 no cabe en cuatro dígitos (Demasiados caracteres en el número).</translation>
    </message>
    <message>
        <source>The submission record of application %1 cannot be written: the administrator ID %2 does not fit in four digits (Too many characters in number).</source>
        <translation>El registro de envío de la aplicación %1 no se puede escribir: el ID de administrador %2 no cabe en cuatro dígitos (Demasiados caracteres en el número).</translation>
    </message>
    <message>
        <source>The submission record of application %1 cannot be written: %2 &quot;%3&quot; holds a comma or a line break.</source>
        <translation>El registro de envío de la aplicación %1 no se puede escribir: %2 &quot;%3&quot; contiene una coma o un salto de línea.</translation>
    </message>
    <message>
        <source>The identification line of application %1 cannot be written: %2 &quot;%3&quot; holds a comma or a line break.</source>
        <translation>La línea de identificación de la aplicación %1 no se puede escribir: %2 &quot;%3&quot; contiene una coma o un salto de línea.</translation>
    </message>
    <message>
        <source>Breed</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>ID method</source>
        <translation>Método de ID</translation>
    </message>
    <message>
        <source>Build number</source>
        <translation>Número de compilación</translation>
    </message>
    <message>
        <source>Account code</source>
        <translation>Código de cuenta</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Management ID</source>
        <translation>ID de administración</translation>
    </message>
    <message>
        <source>Barn name</source>
        <translation>Nombre de establo</translation>
    </message>
    <message>
        <source>Tag product code</source>
        <translation>Código de producto de la etiqueta</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>USDA tag</source>
        <translation>Etiqueta USDA</translation>
    </message>
    <message>
        <source>Left ear tattoo</source>
        <translation>Tatuaje oreja izquierda</translation>
    </message>
    <message>
        <source>Right ear tattoo</source>
        <translation>Tatuaje oreja derecha</translation>
    </message>
    <message>
        <source>National ID</source>
        <translation>ID nacional</translation>
    </message>
    <message>
        <source>Calf name</source>
        <translation>Nombre del becerro</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Sire registration</source>
        <translation>Registro del semental</translation>
    </message>
    <message>
        <source>Sire NAAB code</source>
        <translation>Código NAAB del semental</translation>
    </message>
    <message>
        <source>Dam</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Breeding type</source>
        <translation>Tipo de servicio</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>Fecha de servicio</translation>
    </message>
    <message>
        <source>Previous service date</source>
        <translation>Fecha de servicio anterior</translation>
    </message>
    <message>
        <source>Previous service sire</source>
        <translation>Semental del servicio anterior</translation>
    </message>
    <message>
        <source>Number of calves</source>
        <translation>Número de becerros</translation>
    </message>
    <message>
        <source>Opposite-sex twin</source>
        <translation>Mellizo de sexo opuesto</translation>
    </message>
    <message>
        <source>ET type</source>
        <translation>Tipo de TE</translation>
    </message>
    <message>
        <source>Embryo recovery date</source>
        <translation>Fecha de recuperación del embrión</translation>
    </message>
    <message>
        <source>Embryo transfer date</source>
        <translation>Fecha de transferencia del embrión</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Receptora</translation>
    </message>
    <message>
        <source>Pedigree request</source>
        <translation>Solicitud de pedigrí</translation>
    </message>
    <message>
        <source>Left side freeze brand</source>
        <translation>Marca en frío lado izquierdo</translation>
    </message>
    <message>
        <source>Right side freeze brand</source>
        <translation>Marca en frío lado derecho</translation>
    </message>
    <message>
        <source>Registration block</source>
        <translation>Bloque de registro</translation>
    </message>
    <message>
        <source>Import and label block</source>
        <translation>Bloque de importación y etiquetas</translation>
    </message>
    <message>
        <source>Dam barn name</source>
        <translation>Nombre de establo de la madre</translation>
    </message>
    <message>
        <source>Sire short name</source>
        <translation>Nombre corto del semental</translation>
    </message>
    <message>
        <source>Number of tags</source>
        <translation>Número de etiquetas</translation>
    </message>
    <message>
        <source>Custom text A</source>
        <translation>Texto personalizado A</translation>
    </message>
    <message>
        <source>Custom text B or prefix</source>
        <translation>Texto personalizado B o prefijo</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Association member number</source>
        <translation>Número de socio de la asociación</translation>
    </message>
    <message>
        <source>DHIA code</source>
        <translation>Código DHIA</translation>
    </message>
    <message>
        <source>Farm prefix</source>
        <translation>Prefijo de granja</translation>
    </message>
    <message>
        <source>Polled</source>
        <translation>Sin cuernos</translation>
    </message>
    <message>
        <source>Tests requested</source>
        <translation>Pruebas solicitadas</translation>
    </message>
    <message>
        <source>Genomic test</source>
        <translation>Prueba genómica</translation>
    </message>
    <message>
        <source>ET flag</source>
        <translation>Indicador de TE</translation>
    </message>
    <message>
        <source>Aspiration date</source>
        <translation>Fecha de aspiración</translation>
    </message>
    <message>
        <source>Multi-sire flush</source>
        <translation>Lavado de varios sementales</translation>
    </message>
    <message>
        <source>Multi-donor flush</source>
        <translation>Lavado de varias donantes</translation>
    </message>
    <message>
        <source>National ID or RFID</source>
        <translation>ID nacional o RFID</translation>
    </message>
    <message>
        <source>Sire country</source>
        <translation>País del semental</translation>
    </message>
    <message>
        <source>Dam country</source>
        <translation>País de la madre</translation>
    </message>
    <message>
        <source>Dam ID</source>
        <translation>ID de la madre</translation>
    </message>
    <message>
        <source>Registration type</source>
        <translation>Tipo de registro</translation>
    </message>
</context>
<context>
    <name>SubmissionRun</name>
    <message>
        <source>The submission was cancelled: no application was marked as submitted.</source>
        <translation>El envío fue cancelado: ninguna aplicación fue marcada como enviada.</translation>
    </message>
    <message>
        <source>The herd account %1 was not found.</source>
        <translation>No se encontró la cuenta del hato %1.</translation>
    </message>
    <message>
        <source>There are no applications of account %1 to submit.</source>
        <translation>No hay aplicaciones de la cuenta %1 para enviar.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The picture package %1 could not be created: %2</source>
        <translation>No se pudo crear el paquete de imágenes %1: %2</translation>
    </message>
    <message>
        <source>The submission files could not be copied to %1.</source>
        <translation>No se pudieron copiar los archivos del envío a %1.</translation>
    </message>
    <message>
        <source>No folder was chosen for the submission files.</source>
        <translation>No se eligió una carpeta para los archivos del envío.</translation>
    </message>
    <message>
        <source>Billing Account: </source>
        <translation>Cuenta Facturada: </translation>
    </message>
    <message>
        <source>Pending applications:</source>
        <translation>Aplicaciones Pendientes:</translation>
    </message>
    <message>
        <source>Total Pending Applications</source>
        <translation>Total Aplicaciones Pendientes</translation>
    </message>
    <message>
        <source>Completed Registry Applications</source>
        <translation>Aplicaciones de Registro Completas</translation>
    </message>
    <message>
        <source>Registry Applications with Incomplete Tag Data</source>
        <translation>Aplicaciones de Registro con Datos de Etiqueta Incompletos</translation>
    </message>
    <message>
        <source>Total Registry Applications</source>
        <translation>Total Aplicaciones de Registro</translation>
    </message>
    <message>
        <source>Completed Basic ID Applications</source>
        <translation>Aplicaciones de ID Básica Completas</translation>
    </message>
    <message>
        <source>Basic ID Applications without Sire Information</source>
        <translation>Aplicaciones de ID Básica sin Información del Semental</translation>
    </message>
    <message>
        <source>Basic ID Applications with Incomplete Tag Data</source>
        <translation>Aplicaciones de ID Básica con Datos de Etiqueta Incompletos</translation>
    </message>
    <message>
        <source>Total Basic ID Applications</source>
        <translation>Total Aplicaciones de ID Básica</translation>
    </message>
    <message>
        <source>Completed Cattle ID Applications</source>
        <translation>Aplicaciones de ID de Ganado Completas</translation>
    </message>
    <message>
        <source>Cattle ID Applications without Sire Information</source>
        <translation>Aplicaciones de ID de Ganado sin Información del Semental</translation>
    </message>
    <message>
        <source>Cattle ID Applications with Incomplete Tag Data</source>
        <translation>Aplicaciones de ID de Ganado con Datos de Etiqueta Incompletos</translation>
    </message>
    <message>
        <source>Total Cattle ID Applications</source>
        <translation>Total Aplicaciones de ID de Ganado</translation>
    </message>
    <message>
        <source>Total Applications to Submit</source>
        <translation>Total Aplicaciones a Enviar</translation>
    </message>
    <message>
        <source>Applications WITH Sketch/Photos Attached. &lt;==</source>
        <translation>Aplicaciones CON Esquemas/Fotos Incluidos. &lt;==</translation>
    </message>
    <message>
        <source>Genetic Tests were requested for %1 Applications.</source>
        <translation>Se solicitaron Pruebas Genéticas para %1 Aplicaciones.</translation>
    </message>
    <message>
        <source>Archived copy from %1 is stored in folder %2</source>
        <translation>La copia archivada de %1 está guardada en la carpeta %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Archived copies from %1 are stored in folder %2</source>
        <translation>Las copias archivadas de %1 están guardadas en la carpeta %2</translation>
    </message>
    <message>
        <source>File %1 contains Reg/National IDs for the submitted animals.</source>
        <translation>El archivo %1 contiene los ID de Registro/Nacionales de los animales enviados.</translation>
    </message>
    <message>
        <source>The file %1 could not be given its name %2.</source>
        <translation>El archivo %1 no pudo recibir su nombre %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists on the Corvanta FTP Site and was not replaced. Please, Contact CORVANTA...</source>
        <translation>El archivo %1 ya existe en el Sitio FTP de Corvanta y no fue reemplazado. Por Favor Contacte CORVANTA...</translation>
    </message>
    <message>
        <source>The submission was stopped.</source>
        <translation>El envío fue detenido.</translation>
    </message>
    <message>
        <source>a file or folder of that name is already there.</source>
        <translation>ya existe un archivo o carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The herd account %1 is being submitted on another computer. Try again when that submission has ended.</source>
        <translation>La cuenta de hato %1 se está enviando en otra computadora. Intente de nuevo cuando ese envío haya terminado.</translation>
    </message>
    <message>
        <source>These files reached the Corvanta FTP Site whole but could not be given their names yet: %1. The next transmission of account %2 gives them their names.</source>
        <translation>Estos archivos llegaron completos al Sitio FTP de Corvanta pero aún no se les pudo dar su nombre: %1. La próxima transmisión de la cuenta %2 les dará su nombre.</translation>
    </message>
</context>
<context>
    <name>TDatabaseLocation</name>
    <message>
        <source>The database location &quot;%1&quot; is not of the form host[/port]:path.</source>
        <translation>La ubicación de la base de datos &quot;%1&quot; no tiene la forma servidor[/puerto]:ruta.</translation>
    </message>
    <message>
        <source>The database location &quot;%1&quot; names no valid port.</source>
        <translation>La ubicación de la base de datos &quot;%1&quot; no indica un puerto válido.</translation>
    </message>
    <message>
        <source>The database settings file %1 may be read by other users; make it readable by its owner only.</source>
        <translation>El archivo de configuración de la base de datos %1 puede ser leído por otros usuarios; hágalo legible solo por su propietario.</translation>
    </message>
    <message>
        <source>The database settings file %1 cannot be read.</source>
        <translation>El archivo de configuración de la base de datos %1 no se puede leer.</translation>
    </message>
    <message>
        <source>The database settings file %1 has a line it does not understand: %2</source>
        <translation>El archivo de configuración de la base de datos %1 tiene una línea que no se entiende: %2</translation>
    </message>
    <message>
        <source>The database server %1 is named without its user and password.</source>
        <translation>El servidor de base de datos %1 está indicado sin su usuario y contraseña.</translation>
    </message>
</context>
<context>
    <name>TDmdTarvoData</name>
    <message>
        <source>The TARVOID Database is in use by another program (tarvoid-cli or another copy of TarvoID). Close it and start TarvoID again.</source>
        <translation>La Base de Datos de TARVOID está en uso por otro programa (tarvoid-cli u otra copia de TarvoID). Ciérrelo e inicie TarvoID de nuevo.</translation>
    </message>
</context>
<context>
    <name>TEntryAttachments</name>
    <message>
        <source>Select Files to Attach</source>
        <translation>Seleccione los Archivos a Incluir</translation>
    </message>
    <message>
        <source>All (*.gif;*.jpg;*.jpeg;*.bmp;*.png)</source>
        <translation>Todos (*.gif;*.jpg;*.jpeg;*.bmp;*.png)</translation>
    </message>
    <message>
        <source>GIF Image (*.gif)</source>
        <translation>Imagen GIF (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Archivo de Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Archivo de Imagen JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de Bits (*.bmp)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Gráficos PNG (*.png)</translation>
    </message>
    <message>
        <source>   INSTRUCTIONS</source>
        <translation>   INSTRUCCIONES</translation>
    </message>
    <message>
        <source>1) You can attach either ONE Sketch or up to TWO Photos.</source>
        <translation>1) Puede incluir UN Diagrama o hasta DOS Fotos.</translation>
    </message>
    <message>
        <source>2) Click on ATTACH to select the file you want to include.</source>
        <translation>2) Presione INCLUIR para seleccionar el archivo a incluir.</translation>
    </message>
    <message>
        <source>3) Click on REMOVE to delete the attachment selected.</source>
        <translation>3) Presione REMOVER para borrar la inclusión seleccionada.</translation>
    </message>
    <message>
        <source>4) DO NOT send TOO MANY attachments through Internet if your </source>
        <translation>4) NO envíe DEMASIADAS inclusiones por Internet si su </translation>
    </message>
    <message>
        <source>   communication is slow (ie. DIAL-UP). Send a disk instead.</source>
        <translation>   comunicación es lenta (ej. DIAL-UP). Envíe un disco.</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Photo # 1 - (LEFT)</source>
        <translation>Foto # 1 - (IZQ.)</translation>
    </message>
    <message>
        <source>Photo # 2 - (RIGHT)</source>
        <translation>Foto # 2 - (DER.)</translation>
    </message>
    <message>
        <source>Management ID CANNOT BE EMPTY or ZERO! Please Correct...</source>
        <translation>¡ID Administrativo NO PUEDE ESTAR VACIO o en CERO! Por Favor Corrija...</translation>
    </message>
    <message>
        <source>Are You Sure you want to Remove this File from Attachments for this Application?</source>
        <translation>¿Está Seguro(a) que quiere Remover éste Archivo de las Inclusiones para ésta Aplicación?</translation>
    </message>
    <message>
        <source>Deleting this file will change this Application to NO ATTACHMENTS. Are You Sure?</source>
        <translation>Borrando éste archivo la Aplicación se volverá SIN INCLUSIONES. ¿Está Seguro(a)?</translation>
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
    <name>TFrmAccountProfile</name>
    <message>
        <source>Herd Owner Profile Setup</source>
        <translation>Configuración del Perfil del Dueño de Ganado</translation>
    </message>
    <message>
        <source>No Records found. Press NEW to create a New Account Profile...</source>
        <translation>No se encontraron Registros. Presione NUEVO para crear un Nuevo Perfil de Cuenta...</translation>
    </message>
    <message>
        <source>Owner Information</source>
        <translation>Información del Dueño</translation>
    </message>
    <message>
        <source>Account N&amp;ame:</source>
        <translation>Nombre de &amp;la Cuenta:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo Electrónico:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>Número PIN:</translation>
    </message>
    <message>
        <source>Administrator ID:</source>
        <translation>ID de Administrador:</translation>
    </message>
    <message>
        <source>Herd Number:</source>
        <translation>Número de Ganado:</translation>
    </message>
    <message>
        <source>DHIA Herd Code:</source>
        <translation>Código de Ganado DHIA:</translation>
    </message>
    <message>
        <source>Farm Premise #:</source>
        <translation># de Premisa de Granja:</translation>
    </message>
    <message>
        <source>Registry Settings</source>
        <translation>Seteos de Registro</translation>
    </message>
    <message>
        <source>Default Breed:</source>
        <translation>Raza por Defecto:</translation>
    </message>
    <message>
        <source>ID Program:</source>
        <translation>Programa de ID:</translation>
    </message>
    <message>
        <source>Pedigree Request:</source>
        <translation>Pedido de Pedigrí:</translation>
    </message>
    <message>
        <source>Always Request Registration Certificate</source>
        <translation>Siempre Pedir Certificado de Registro</translation>
    </message>
    <message>
        <source>Calf Naming</source>
        <translation>Nombres de Becerros</translation>
    </message>
    <message>
        <source>&amp;Manual Naming</source>
        <translation>Nombres &amp;Manuales</translation>
    </message>
    <message>
        <source>A&amp;utomatic Naming</source>
        <translation>Nombres Automático&amp;s</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Name Parts:</source>
        <translation>Partes del Nombre:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>ID Option:</source>
        <translation>Opción de ID:</translation>
    </message>
    <message>
        <source>ID Tags</source>
        <translation>Etiquetas de ID</translation>
    </message>
    <message>
        <source>&amp;Left Ear</source>
        <translation>Oreja I&amp;zquierda</translation>
    </message>
    <message>
        <source>R&amp;ight Ear</source>
        <translation>Oreja Derec&amp;ha</translation>
    </message>
    <message>
        <source>Tattoos</source>
        <translation>Tatuajes</translation>
    </message>
    <message>
        <source>Left Ear:</source>
        <translation>Oreja Izquierda:</translation>
    </message>
    <message>
        <source>Right Ear:</source>
        <translation>Oreja Derecha:</translation>
    </message>
    <message>
        <source>Freeze Brands</source>
        <translation>Marcas en Frío</translation>
    </message>
    <message>
        <source>Left Side:</source>
        <translation>Lado Izquierdo:</translation>
    </message>
    <message>
        <source>Right Side:</source>
        <translation>Lado Derecho:</translation>
    </message>
    <message>
        <source>Farm Letters:</source>
        <translation>Letras de Granja:</translation>
    </message>
    <message>
        <source>USDA Series Tag (Calfhood Vaccination # as cross reference)</source>
        <translation>Etiqueta de Serie USDA (# de Vacunación de Becerro como referencia cruzada)</translation>
    </message>
    <message>
        <source>&amp;Order Custom ID Tags for each Animal</source>
        <translation>&amp;Ordenar Etiquetas de ID Personalizadas para cada Animal</translation>
    </message>
    <message>
        <source>National IDs (Tag Series)</source>
        <translation>IDs Nacionales (Series de Etiquetas)</translation>
    </message>
    <message>
        <source>No Tag Series: Official ID by Photos or Sketches</source>
        <translation>Sin Series de Etiquetas: ID Oficial por Fotos o Bosquejos</translation>
    </message>
    <message>
        <source>No Tag Series: National IDs from DHIA or another Source</source>
        <translation>Sin Series de Etiquetas: IDs Nacionales de DHIA u otra Fuente</translation>
    </message>
    <message>
        <source>Tag Series of this Profile</source>
        <translation>Series de Etiquetas de este Perfil</translation>
    </message>
    <message>
        <source>Tag Series shared by all Profiles</source>
        <translation>Series de Etiquetas compartidas por todos los Perfiles</translation>
    </message>
    <message>
        <source>&amp;Edit Tag Series</source>
        <translation>&amp;Editar Series de Etiquetas</translation>
    </message>
    <message>
        <source>Custom Tags</source>
        <translation>Etiquetas Personalizadas</translation>
    </message>
    <message>
        <source>No Custom Tags</source>
        <translation>Sin Etiquetas Personalizadas</translation>
    </message>
    <message>
        <source>One Tag Type for all Calves:</source>
        <translation>Un Tipo de Etiqueta para todos los Becerros:</translation>
    </message>
    <message>
        <source>Animal Groups shared by all Profiles</source>
        <translation>Grupos de Animales compartidos por todos los Perfiles</translation>
    </message>
    <message>
        <source>Animal Groups of this Profile</source>
        <translation>Grupos de Animales de este Perfil</translation>
    </message>
    <message>
        <source>Edit &amp;Tag Types</source>
        <translation>Editar &amp;Tipos de Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Define Animal Groups</source>
        <translation>&amp;Definir Grupos de Animales</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Reassign Account #</source>
        <translation>&amp;Reasignar # de Cuenta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>TARVO2000 USERS:</source>
        <translation>USUARIOS DE TARVO2000:</translation>
    </message>
    <message>
        <source>Before start using TARVOID for the first time, follow the instructions below</source>
        <translation>Antes de empezar a usar TARVOID por primera vez, siga las instrucciones de abajo</translation>
    </message>
    <message>
        <source>to automatically set-up the Herd Owner profile(s) from TARVO2000.</source>
        <translation>para configurar automáticamente el(los) perfil(es) del Dueño de Ganado desde TARVO2000.</translation>
    </message>
    <message>
        <source>   1) Close this screen and go back to Main Menu.</source>
        <translation>   1) Cierre esta pantalla y vuelva al Menú Principal.</translation>
    </message>
    <message>
        <source>   2) From the Main Menu find the TOOLS option at the top of the screen.</source>
        <translation>   2) En el Menú Principal busque la opción HERRAMIENTAS en la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>   3) Click on TOOLS and select UPGRADES from the drop down menu.</source>
        <translation>   3) Haga click en HERRAMIENTAS y seleccione ACTUALIZACIONES del menú desplegable.</translation>
    </message>
    <message>
        <source>   4) When UPGRADE screen appears; click on the START button.</source>
        <translation>   4) Cuando aparezca la pantalla de ACTUALIZACIÓN; haga click en el botón INICIAR.</translation>
    </message>
    <message>
        <source>   5) Once process is completed, you may begin with new Applications and Tag Orders.</source>
        <translation>   5) Una vez completado el proceso, puede comenzar con nuevas Aplicaciones y Órdenes de Etiquetas.</translation>
    </message>
    <message>
        <source>FOR QUESTIONS REGARDING THIS PROCESS, PLEASE CALL THE TARVO SUPPORT LINE AT:</source>
        <translation>PARA PREGUNTAS SOBRE ESTE PROCESO, POR FAVOR LLAME A LA LÍNEA DE SOPORTE DE TARVO AL:</translation>
    </message>
    <message>
        <source>Last date applications were submitted for this Profile: </source>
        <translation>Última fecha en que se enviaron aplicaciones para este Perfil: </translation>
    </message>
    <message>
        <source>You have never submitted applications for this Profile.</source>
        <translation>Ud. nunca ha enviado aplicaciones para este Perfil.</translation>
    </message>
    <message>
        <source>This Account Number is either Empty or Invalid.</source>
        <translation>Este Número de Cuenta está Vacío o es Inválido.</translation>
    </message>
    <message>
        <source>Enter any Name to help you recall this account.</source>
        <translation>Ingrese cualquier Nombre que le ayude a recordar esta cuenta.</translation>
    </message>
    <message>
        <source>Prefix CANNOT have apostrophes.</source>
        <translation>El Prefijo NO PUEDE tener apóstrofes.</translation>
    </message>
    <message>
        <source>Prefix required with this naming option.</source>
        <translation>Se requiere el Prefijo con esta opción de nombres.</translation>
    </message>
    <message>
        <source>This e-mail address is not Valid. Please review.</source>
        <translation>Esta dirección de correo electrónico no es Válida. Por favor revise.</translation>
    </message>
    <message>
        <source>Enter a Zip Code of 5 digits, optionally followed by 4 more.</source>
        <translation>Ingrese un Código Postal de 5 dígitos, opcionalmente seguido de 4 más.</translation>
    </message>
    <message>
        <source>Enter a Phone Number of 7 digits, optionally after its area code.</source>
        <translation>Ingrese un Número de Teléfono de 7 dígitos, opcionalmente después de su código de área.</translation>
    </message>
    <message>
        <source>This Profile has no active Tag Series: define one with Edit Tag Series.</source>
        <translation>Este Perfil no tiene Series de Etiquetas activas: defina una con Editar Series de Etiquetas.</translation>
    </message>
    <message>
        <source>There is no active shared Tag Series: define one with Edit Tag Series.</source>
        <translation>No hay Series de Etiquetas compartidas activas: defina una con Editar Series de Etiquetas.</translation>
    </message>
    <message>
        <source>Choose the Tag Type for all Calves of this Profile.</source>
        <translation>Escoja el Tipo de Etiqueta para todos los Becerros de este Perfil.</translation>
    </message>
    <message>
        <source>This Profile has no Animal Groups: define them with Define Animal Groups.</source>
        <translation>Este Perfil no tiene Grupos de Animales: defínalos con Definir Grupos de Animales.</translation>
    </message>
    <message>
        <source>There are no shared Animal Groups: define them with Define Animal Groups.</source>
        <translation>No hay Grupos de Animales compartidos: defínalos con Definir Grupos de Animales.</translation>
    </message>
    <message>
        <source>This option has been discontinued, Please use other ID Option</source>
        <translation>Esta opción ha sido descontinuada, Por favor use otra Opción de ID</translation>
    </message>
    <message>
        <source>This Profile cannot be saved:</source>
        <translation>Este Perfil no puede ser guardado:</translation>
    </message>
    <message>
        <source>Do you wish to go back to it? (No discards the changes.)</source>
        <translation>¿Desea volver a él? (No descarta los cambios.)</translation>
    </message>
    <message>
        <source>You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?</source>
        <translation>Está a punto de salir de esta Pantalla... ¿Desea GUARDAR los cambios de este REGISTRO?</translation>
    </message>
    <message>
        <source>WARNING: This process WILL affect ALL Applications related. Are you sure you want to continue?</source>
        <translation>ADVERTENCIA: Este proceso AFECTARÁ TODAS las Aplicaciones relacionadas. ¿Está seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Reassign ACCOUNT Number:</source>
        <translation>Reasignar Número de CUENTA:</translation>
    </message>
    <message>
        <source>Please enter a NEW number for </source>
        <translation>Por favor ingrese un NUEVO número para </translation>
    </message>
    <message>
        <source>This Account Number is either Empty or Invalid. Please Repeat...</source>
        <translation>Este Número de Cuenta está Vacío o es Inválido. Por favor Repita...</translation>
    </message>
    <message>
        <source>Herd O&amp;wner Profile:</source>
        <translation>&amp;Perfil del Dueño de Ganado:</translation>
    </message>
    <message>
        <source>Account Num&amp;ber:</source>
        <translation>Número de C&amp;uenta:</translation>
    </message>
    <message>
        <source>Calf names may reach %1 characters (barn name 12, sire short name 10); over %2 the application is INCOMPLETE.</source>
        <translation>Los nombres de becerro pueden llegar a %1 caracteres (nombre de establo 12, nombre corto del semental 10); con más de %2 la aplicación queda INCOMPLETA.</translation>
    </message>
</context>
<context>
    <name>TFrmAddCountries</name>
    <message>
        <source>Add Unlisted Country</source>
        <translation>Añadir País no Listado</translation>
    </message>
    <message>
        <source>Select Country to Add to Table:</source>
        <translation>Elegir País para Añadir a la Tabla:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>This Country IS ALREADY in the Table! Select another one...</source>
        <translation>¡Éste País YA ESTÁ en la Tabla! Elija otro...</translation>
    </message>
</context>
<context>
    <name>TFrmAppReview</name>
    <message>
        <source>Calf Application Overview</source>
        <translation>Resumen de Aplicaciones de Terneros</translation>
    </message>
    <message>
        <source>Pending Applications</source>
        <translation>Aplicaciones Pendientes</translation>
    </message>
    <message>
        <source>Submitted Applications</source>
        <translation>Aplicaciones Enviadas</translation>
    </message>
    <message>
        <source>&amp;Edit/View</source>
        <translation>&amp;Editar/Ver</translation>
    </message>
    <message>
        <source>Open the selected application</source>
        <translation>Abrir la aplicación elegida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Start a new application</source>
        <translation>Comenzar una aplicación nueva</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Delete applications</source>
        <translation>Borrar aplicaciones</translation>
    </message>
    <message>
        <source>Re&amp;submit</source>
        <translation>Reenvia&amp;r</translation>
    </message>
    <message>
        <source>Place submitted applications in the pending list again</source>
        <translation>Colocar aplicaciones enviadas otra vez en la lista de pendientes</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print applications</source>
        <translation>Imprimir aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Check the status of every pending application again</source>
        <translation>Revisar otra vez el estado de todas las aplicaciones pendientes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help on the application review</source>
        <translation>Ayuda sobre el resumen de aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the application review</source>
        <translation>Cerrar el resumen de aplicaciones</translation>
    </message>
    <message>
        <source>Loading Submitted Applications...</source>
        <translation>Cargando Aplicaciones Enviadas...</translation>
    </message>
    <message>
        <source>Loading Pending Applications...</source>
        <translation>Cargando Aplicaciones Pendientes...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Checking Pending Applications...</source>
        <translation>Revisando Aplicaciones Pendientes...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Por Favor Espere...</translation>
    </message>
</context>
<context>
    <name>TFrmArchiving</name>
    <message>
        <source>Store or Retrieve Applications </source>
        <translation>Almacenar o Recuperar Aplicaciones </translation>
    </message>
    <message>
        <source>Submitted Applications Archive</source>
        <translation>Archivo de Aplicaciones Enviadas</translation>
    </message>
    <message>
        <source>Storing Submitted Applications</source>
        <translation>Almacenando Aplicaciones Enviadas</translation>
    </message>
    <message>
        <source>Select Submitted Applications for Archiving (and Erasing From Table)</source>
        <translation>Elegir Aplicaciones Enviadas para Almacenar (y Borrar de la Tabla)</translation>
    </message>
    <message>
        <source>By Submitted Dates:</source>
        <translation>Por Fechas de Envío:</translation>
    </message>
    <message>
        <source>Select Records according to the Submitted Date.</source>
        <translation>Elegir Registros según la Fecha de Envío.</translation>
    </message>
    <message>
        <source>By Herd Accounts:</source>
        <translation>Por Cuentas de Ganado:</translation>
    </message>
    <message>
        <source>Select Records according to Submitted Accounts.</source>
        <translation>Elegir Registros según las Cuentas Enviadas.</translation>
    </message>
    <message>
        <source>Select ALL records to Store.</source>
        <translation>Elegir TODOS los registros para Almacenar.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Elegir &amp;Todos</translation>
    </message>
    <message>
        <source>Unselect ALL records to Store.</source>
        <translation>Quitar TODOS los registros para Almacenar.</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>&amp;Quitar Todos</translation>
    </message>
    <message>
        <source>Archive File Name:</source>
        <translation>Nombre del Archivo:</translation>
    </message>
    <message>
        <source>Proceed to Store Selected Records.</source>
        <translation>Proceder a Almacenar los Registros Elegidos.</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>A&amp;lmacenar</translation>
    </message>
    <message>
        <source>Tip: use a name you will remember, such as an account or a date.</source>
        <translation>Sugerencia: use un nombre que recuerde, como una cuenta o una fecha.</translation>
    </message>
    <message>
        <source>Retrieve Archived Applications</source>
        <translation>Recuperar Aplicaciones Almacenadas</translation>
    </message>
    <message>
        <source>Select Archive Files with Applications to be Retrieved</source>
        <translation>Elegir Archivos con Aplicaciones para Recuperar</translation>
    </message>
    <message>
        <source>Select ALL Archive Files to Retrieve from.</source>
        <translation>Elegir TODOS los Archivos para Recuperar.</translation>
    </message>
    <message>
        <source>Unselect ALL Archive Files to Retrieve from.</source>
        <translation>Quitar TODOS los Archivos para Recuperar.</translation>
    </message>
    <message>
        <source>Proceed to Retrieve from Selected Archives.</source>
        <translation>Proceder a Recuperar de los Archivos Elegidos.</translation>
    </message>
    <message>
        <source>&amp;Retrieve</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Close this Screen and Return to REVIEW Screen.</source>
        <translation>Cerrar esta Pantalla y Volver a la Pantalla de REVISIÓN.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No Nat.ID</source>
        <translation>Sin ID.Nal.</translation>
    </message>
    <message>
        <source>No Applications Selected</source>
        <translation>Sin Aplicaciones Elegidas</translation>
    </message>
    <message>
        <source>Applications Selected for Archiving: </source>
        <translation>Aplicaciones Elegidas para Almacenar: </translation>
    </message>
    <message>
        <source>No Archives Selected</source>
        <translation>Sin Archivos Elegidos</translation>
    </message>
    <message>
        <source>Archives Selected for Retrieving: </source>
        <translation>Archivos Elegidos para Recuperar: </translation>
    </message>
    <message>
        <source>Do NOT use File Extensions nor Special Characters</source>
        <translation>NO use Extensiones de Archivos ni Caracteres Especiales</translation>
    </message>
    <message>
        <source>Archive Already Exists... Do you want to Replace it?</source>
        <translation>El Archive Ya Existe... ¿Quiere Reemplazarlo?</translation>
    </message>
    <message>
        <source>Archiving Status...</source>
        <translation>Estado Archivamiento...</translation>
    </message>
    <message>
        <source>The Applications were NOT archived and NOT deleted.</source>
        <translation>Las Aplicaciones NO fueron almacenadas NI borradas.</translation>
    </message>
    <message>
        <source>%1 Selected Applications have been placed in the Archive File %2.</source>
        <translation>%1 Aplicaciones Elegidas han sido colocadas en el Archivo %2.</translation>
    </message>
    <message>
        <source>This File (%1) WAS ALREADY RETRIEVED!... Do You Want to RETRIEVE it again?</source>
        <translation>¡Éste Archivo (%1) YA FUE RECUPERADO!... ¿Quiere RECUPERARLO Nuevamente?</translation>
    </message>
    <message>
        <source>This Archive File was NOT retrieved:</source>
        <translation>Este Archivo NO fue recuperado:</translation>
    </message>
    <message>
        <source>%1 Archives :</source>
        <translation>%1 Archivos :</translation>
    </message>
    <message>
        <source>With Previously Submitted Applications were Retrieved and Inserted into the SUBMITTED Table.</source>
        <translation>Con Aplicaciones Previamente Enviadas fueron Recuperadas y Colocadas en la Tabla de ENVIADAS.</translation>
    </message>
    <message>
        <source>Retrieving Status...</source>
        <translation>Estado Recuperación...</translation>
    </message>
    <message>
        <source>it has no submission time</source>
        <translation>no tiene hora de envío</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a comma or a line break</source>
        <translation>%1 &quot;%2&quot; tiene una coma o un salto de línea</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a character the archive cannot keep</source>
        <translation>%1 &quot;%2&quot; tiene un carácter que el archivo no puede guardar</translation>
    </message>
    <message>
        <source>These Applications were NOT archived:</source>
        <translation>Estas Aplicaciones NO fueron archivadas:</translation>
    </message>
</context>
<context>
    <name>TFrmBackupRestore</name>
    <message>
        <source>Backup and Restore TARVO DataBase</source>
        <translation>Respaldo y Restauración de la Base de Datos TARVO</translation>
    </message>
    <message>
        <source>Backup/Restore Process</source>
        <translation>Proceso de Respaldo/Restauración</translation>
    </message>
    <message>
        <source>Press START button to proceed...</source>
        <translation>Presionar botón INICIO para proceder...</translation>
    </message>
    <message>
        <source>Start &amp;Backup </source>
        <translation>Iniciar &amp;Respaldo</translation>
    </message>
    <message>
        <source>Start &amp;Restore</source>
        <translation>Iniciar &amp;Restauración</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>BACKUP PROCESS CONCLUDED SUCCESSFULLY!</source>
        <translation>¡PROCESO DE RESPALDO CONCLUYÓ EXITOSAMENTE!</translation>
    </message>
    <message>
        <source>RESTORE PROCESS CONCLUDED SUCCESSFULLY!</source>
        <translation>¡PROCESO DE RESTAURACION CONCLUYÓ EXISTOSAMENTE!</translation>
    </message>
    <message>
        <source>Backup Process Concluded Succesfully!</source>
        <translation>¡Proceso de Respaldo Concluyó Exitosamente!</translation>
    </message>
    <message>
        <source>Restore Process Concluded Succesfully!</source>
        <translation>¡Proceso de Restauración Concluyó Exitosamente!</translation>
    </message>
    <message>
        <source>BACKUP PROCESS FAILED!</source>
        <translation>¡PROCESO DE RESPALDO FALLÓ!</translation>
    </message>
    <message>
        <source>RESTORE PROCESS FAILED!</source>
        <translation>¡PROCESO DE RESTAURACION FALLÓ!</translation>
    </message>
    <message>
        <source>The Backup Process Failed. The previous Backup File was kept.</source>
        <translation>El Proceso de Respaldo Falló. Se conservó el Archivo de Respaldo anterior.</translation>
    </message>
    <message>
        <source>The Restore Process Failed. Your DataBase was NOT changed.</source>
        <translation>El Proceso de Restauración Falló. Su Base de Datos NO fue cambiada.</translation>
    </message>
    <message>
        <source>Are YOU SURE you want to perform a BACKUP of your entire DataBase?</source>
        <translation>¿Está seguro de querer hacer un RESPALDO de toda la Base de Datos?</translation>
    </message>
    <message>
        <source>Select Destination for Backup Files</source>
        <translation>Elegir Destino para los Archivos Respaldados</translation>
    </message>
    <message>
        <source>BACKUP IN PROGRESS...</source>
        <translation>RESPALDO EN PROGRESO...</translation>
    </message>
    <message>
        <source>Are YOU SURE you want to RESTORE your entire DataBase?</source>
        <translation>¿Está seguro de querer RESTAURAR la Base de Datos entera?</translation>
    </message>
    <message>
        <source>Select the Backup File</source>
        <translation>Elegir el Archivo de Respaldo</translation>
    </message>
    <message>
        <source>Interbase Backup file (*.gdk);;All Files (*)</source>
        <translation>Archivo de Respaldo Interbase (*.gdk);;Todos los Archivos (*)</translation>
    </message>
    <message>
        <source>RESTORE IN PROGRESS...</source>
        <translation>RESTAURACION EN PROGRESO...</translation>
    </message>
    <message>
        <source>The DataBase is on a server: the server itself writes and reads the Backup File, so choose a folder that the server can reach.</source>
        <translation>La Base de Datos está en un servidor: el propio servidor escribe y lee el Archivo de Respaldo, así que elija una carpeta a la que el servidor pueda llegar.</translation>
    </message>
    <message>
        <source>The Restore Process Failed. Please read the message about your DataBase.</source>
        <translation>El Proceso de Restauración Falló. Por favor lea el mensaje sobre su Base de Datos.</translation>
    </message>
    <message>
        <source>Your DataBase from before the RESTORE is kept in %1.</source>
        <translation>Su Base de Datos de antes de la RESTAURACION se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>TFrmDeleteAccount</name>
    <message>
        <source>Delete Account</source>
        <translation>Borrar Cuenta</translation>
    </message>
    <message>
        <source>TARVOID Delete Warning!!!</source>
        <translation>¡¡¡Advertencia de Borrado de TARVOID!!!</translation>
    </message>
    <message>
        <source>Performing this Action will involve all related tables. </source>
        <translation>Realizar esta Acción involucrará todas las tablas relacionadas. </translation>
    </message>
    <message>
        <source>Therefore, this Action MAY affect other Accounts...</source>
        <translation>Por lo tanto, esta Acción PUEDE afectar otras Cuentas...</translation>
    </message>
    <message>
        <source>ARE YOU SURE YOU WANT TO CONTINUE?</source>
        <translation>¿ESTÁ SEGURO QUE DESEA CONTINUAR?</translation>
    </message>
    <message>
        <source>&amp;YES... GO AHEAD!</source>
        <translation>&amp;SÍ... ¡ADELANTE!</translation>
    </message>
    <message>
        <source>&amp;NO!... GET OUT OF HERE!</source>
        <translation>¡&amp;NO!... ¡SALIR DE AQUÍ!</translation>
    </message>
</context>
<context>
    <name>TFrmDeleteApps</name>
    <message>
        <source>Delete Calf Applications</source>
        <translation>Borrar Aplicaciones de Terneros</translation>
    </message>
    <message>
        <source>By Submitted Da&amp;tes:</source>
        <translation>Por &amp;Fechas de Envío:</translation>
    </message>
    <message>
        <source>By &amp;Account:</source>
        <translation>Por C&amp;uenta:</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Marcar Todas</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>&amp;Desmarcar Todas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Delete the selected applications</source>
        <translation>Borrar las aplicaciones elegidas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No Barn</source>
        <translation>No Establo</translation>
    </message>
    <message>
        <source>Applications selected for Deleting: </source>
        <translation>Aplicaciones elegidas para Borrar: </translation>
    </message>
    <message>
        <source>ARE YOU SURE YOU WANT TO DELETE SELECTED APPLICATIONS?</source>
        <translation>¿ESTA SEGURO QUE QUIERE BORRAR LAS APLICACIONES ELEGIDAS?</translation>
    </message>
    <message>
        <source>Application %1 of account %2 was not found; nothing was deleted.</source>
        <translation>La aplicación %1 de la cuenta %2 no se encontró; no se borró nada.</translation>
    </message>
    <message>
        <source>Application %1 of account %2 has no valid submission time and was not deleted.</source>
        <translation>La aplicación %1 de la cuenta %2 no tiene una hora de envío válida y no se borró.</translation>
    </message>
    <message>
        <source> Selected Applications have been deleted from the Collection.</source>
        <translation> Aplicaciones elegidas han sido borradas de la Colección.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Barn</source>
        <translation>Establo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Enviada</translation>
    </message>
</context>
<context>
    <name>TFrmDeleteTagTypes</name>
    <message>
        <source>Delete Tag Types</source>
        <translation>Borrar Tipos de Etiqueta</translation>
    </message>
    <message>
        <source>Check the Tag Types to delete:</source>
        <translation>Marque los Tipos de Etiqueta a borrar:</translation>
    </message>
    <message>
        <source>&amp;Delete Selected</source>
        <translation>&amp;Borrar Seleccionados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cannot Perform Requested Operation: Problems accesing Tag Types Table.</source>
        <translation>No se puede Efectuar la Operación Requerida: Problemas accesando la Tabla de Tipos de Etiqueta.</translation>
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
    <name>TFrmHerdAccountReport</name>
    <message>
        <source>Don&apos;t Care</source>
        <translation>No Importa</translation>
    </message>
    <message>
        <source>Herd Account Profile</source>
        <translation>Perfil de Cuenta del Hato</translation>
    </message>
    <message>
        <source>Registration Form for Account Profile </source>
        <translation>Formulario de Registro para Perfil de Cuenta </translation>
    </message>
    <message>
        <source>(N/A)</source>
        <translation>(N/D)</translation>
    </message>
    <message>
        <source>Herd Owner Profile</source>
        <translation>Perfil del Dueño del Hato</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo Electrónico:</translation>
    </message>
    <message>
        <source>Herd Information and ID Program/Services</source>
        <translation>Información del Hato y Programa/Servicios de ID</translation>
    </message>
    <message>
        <source>Corvanta Herd #:</source>
        <translation>Nro. de Hato Corvanta:</translation>
    </message>
    <message>
        <source>DHIA HerdCode:</source>
        <translation>Código de Hato DHIA:</translation>
    </message>
    <message>
        <source>Farm Premise:</source>
        <translation>Premisa de la Granja:</translation>
    </message>
    <message>
        <source>Breed:</source>
        <translation>Raza:</translation>
    </message>
    <message>
        <source>ID Program:</source>
        <translation>Programa de ID:</translation>
    </message>
    <message>
        <source>Pedigree Type:</source>
        <translation>Tipo de Pedigrí:</translation>
    </message>
    <message>
        <source>Rush Service:</source>
        <translation>Servicio Urgente:</translation>
    </message>
    <message>
        <source>Calf Naming Preferences</source>
        <translation>Preferencias para Nombrar Terneros</translation>
    </message>
    <message>
        <source>Automatically generate names</source>
        <translation>Generar nombres automáticamente</translation>
    </message>
    <message>
        <source>Manually enter names</source>
        <translation>Entrar nombres manualmente</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Part 1:</source>
        <translation>Parte 1:</translation>
    </message>
    <message>
        <source>Part 2:</source>
        <translation>Parte 2:</translation>
    </message>
    <message>
        <source>Part 3:</source>
        <translation>Parte 3:</translation>
    </message>
    <message>
        <source>Identification Method</source>
        <translation>Método de Identificación</translation>
    </message>
    <message>
        <source>ID Option:</source>
        <translation>Opción de ID:</translation>
    </message>
    <message>
        <source>Request Certificate:</source>
        <translation>Pedir Certificado:</translation>
    </message>
    <message>
        <source>Order Custom IDs:</source>
        <translation>Ordenar IDs Personalizadas:</translation>
    </message>
    <message>
        <source>USDA Series Tag:</source>
        <translation>Etiqueta Serie USDA:</translation>
    </message>
    <message>
        <source>Farm Letters:</source>
        <translation>Letras de la Granja:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tattoos</source>
        <translation>Tatuajes</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Marcas en Frío</translation>
    </message>
    <message>
        <source>-- No Tag Series Options Selected --</source>
        <translation>-- Opciones para Series de Etiquetas No Seleccionadas --</translation>
    </message>
    <message>
        <source>-- No Custom Tags Options Selected --</source>
        <translation>-- Opciones Para Etiquetas Personalizadas No Seleccionadas --</translation>
    </message>
    <message>
        <source>Official Method is with photos or sketches.</source>
        <translation>Método Oficial es con fotos o esquemas.</translation>
    </message>
    <message>
        <source>National ID #&apos;s from DHIA or another source. Or tags may not be sequentially, each application MUST have either National or RFID ID#.</source>
        <translation>Nros. de ID Nacional son DHIA u otra fuente. O etiquetas no están secuencialmente, c/ Aplicación DEBE tener # ID Nacional o RFID.</translation>
    </message>
    <message>
        <source>More than one profile, each with specific Tag Series.</source>
        <translation>Más de un perfil, c/u con Series Etiq.específicas.</translation>
    </message>
    <message>
        <source>ID Tags attached to all calves identified with Corvanta Association.</source>
        <translation>Etiquetas &amp;ID p/todos los terneros identificadas con la Asociación Corvanta</translation>
    </message>
    <message>
        <source>No Custom Tags ordered.</source>
        <translation>No se ordenaron Etiquetas Personales.</translation>
    </message>
    <message>
        <source>One Custom Tag in this Profile.</source>
        <translation>Una Etiqueta Personal en éste Perfil.</translation>
    </message>
    <message>
        <source>More than One Custom Tag Type. Animal Groups Defined.</source>
        <translation>Más de Un Tipo de Etiq.Personal. Grupos de Animales Definidos.</translation>
    </message>
    <message>
        <source>More than One Profile with specific animal groups in each profile.</source>
        <translation>Mas de un Perfíl con específicos grupos de animales en cada perfil.</translation>
    </message>
    <message>
        <source>Tag Series</source>
        <translation>Series de Etiquetas</translation>
    </message>
    <message>
        <source>Tag Series Option:</source>
        <translation>Opción de Series de Etiquetas:</translation>
    </message>
    <message>
        <source>Tag Series Available:</source>
        <translation>Series de Etiquetas Disponibles:</translation>
    </message>
    <message>
        <source>(No Tag Series Available)</source>
        <translation>(Series de Etiquetas No Disponibles)</translation>
    </message>
    <message>
        <source>Custom Tags:</source>
        <translation>Etiquetas Personalizadas:</translation>
    </message>
    <message>
        <source>Custom Tags Option:</source>
        <translation>Opción de Etiquetas Personalizadas:</translation>
    </message>
    <message>
        <source>Tag Assignments Available:</source>
        <translation>Asignaciones de Etiquetas Disponibles:</translation>
    </message>
    <message>
        <source>(No Animal Groups Assigned)</source>
        <translation>(No Hay Grupos de Animales Groups Asignados)</translation>
    </message>
    <message>
        <source>Tag Types Available:</source>
        <translation>Tipos de Etiquetas Disponibles:</translation>
    </message>
    <message>
        <source>(No Tag Type Assigned)</source>
        <translation>(No Hay Tipo de Etiqueta Asignado)</translation>
    </message>
    <message>
        <source>Last date applications were submitted for this Profile: </source>
        <translation>Ultima fecha de aplicaciones enviadas para éste Perfíl: </translation>
    </message>
    <message>
        <source>You have never submitted applications for this Profile.</source>
        <translation>Ud.todavía no ha enviado aplicaciones para éste Perfíl.</translation>
    </message>
</context>
<context>
    <name>TFrmImportApps</name>
    <message>
        <source>Import Applications</source>
        <translation>Importar Aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Profile:</source>
        <translation>&amp;Perfil:</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>&amp;Editar Perfil</translation>
    </message>
    <message>
        <source>Pro&amp;gram:</source>
        <translation>Pro&amp;grama:</translation>
    </message>
    <message>
        <source>Import F&amp;ile:</source>
        <translation>Arch&amp;ivo a Importar:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Import Type</source>
        <translation>Tipo de Importación</translation>
    </message>
    <message>
        <source>Herd &amp;Management Program</source>
        <translation>Programa de &amp;Manejo del Hato</translation>
    </message>
    <message>
        <source>Fle&amp;xible Import</source>
        <translation>Importación Fle&amp;xible</translation>
    </message>
    <message>
        <source>&amp;Delete all existing unsubmitted calf application records before inserting imported records.</source>
        <translation>Eliminar to&amp;dos los registros de aplicaciones no enviadas antes de insertar los registros importados.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>&amp;Overwrite existing records with new entries.</source>
        <translation>S&amp;obrescribir los registros existentes con las nuevas entradas.</translation>
    </message>
    <message>
        <source>&amp;Keep existing records, ignore duplicates.</source>
        <translation>Ma&amp;ntener los registros existentes, ignorar duplicados.</translation>
    </message>
    <message>
        <source>Date of Last Import:</source>
        <translation>Fecha de Última Importación:</translation>
    </message>
    <message>
        <source>Special Notes</source>
        <translation>Notas Especiales</translation>
    </message>
    <message>
        <source>Import Setup</source>
        <translation>Configuración de Importación</translation>
    </message>
    <message>
        <source>Available Items</source>
        <translation>Items Disponibles</translation>
    </message>
    <message>
        <source>Selected Items (in file order)</source>
        <translation>Items Seleccionados (en el orden del archivo)</translation>
    </message>
    <message>
        <source>&amp;Add &gt;</source>
        <translation>&amp;Agregar &gt;</translation>
    </message>
    <message>
        <source>&lt; Remo&amp;ve</source>
        <translation>&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>Restab&amp;lecer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>De&amp;limiter:</source>
        <translation>Delimi&amp;tador:</translation>
    </message>
    <message>
        <source>Date &amp;Format:</source>
        <translation>&amp;Formato de Fecha:</translation>
    </message>
    <message>
        <source>View Results</source>
        <translation>Ver Resultados</translation>
    </message>
    <message>
        <source>Calf records succesfully imported:</source>
        <translation>Registros de becerros importados con éxito:</translation>
    </message>
    <message>
        <source>Sires added to User Sire list    :</source>
        <translation>Sementales agregados a la lista del Usuario:</translation>
    </message>
    <message>
        <source>Calf records not imported        :</source>
        <translation>Registros de becerros no importados:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Comen&amp;zar</translation>
    </message>
    <message>
        <source>&amp;Review Applications</source>
        <translation>&amp;Revisar Aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Cancel/Exit</source>
        <translation>&amp;Cancelar/Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Flexible import: the layout described below.</source>
        <translation>Importación flexible: el formato descrito abajo.</translation>
    </message>
    <message>
        <source>ATTENTION: You must SELECT AN ITEM before proceed...!</source>
        <translation>ATENCIÓN: ¡Debe SELECCIONAR UN ITEM antes de proceder...!</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Archivo a Importar</translation>
    </message>
    <message>
        <source>The Import File indicated DOES NOT exist. Please review...</source>
        <translation>El Archivo a Importar indicado NO existe. Favor revisar...</translation>
    </message>
    <message>
        <source>Import Status...</source>
        <translation>Estado Importación...</translation>
    </message>
    <message>
        <source>Applications imported: </source>
        <translation>Aplicaciones importadas: </translation>
    </message>
</context>
<context>
    <name>TFrmListingAll</name>
    <message>
        <source>Services, Processes and Ports</source>
        <translation>Servicios, Procesos y Puertos</translation>
    </message>
    <message>
        <source>Active Services on System:</source>
        <translation>Servicios Activos en el Sistema:</translation>
    </message>
    <message>
        <source>Programs Running on System:</source>
        <translation>Programas Corriendo en el Sistema:</translation>
    </message>
    <message>
        <source>Scanning Main Active Ports on System:</source>
        <translation>Escaneando Puertos Activos Principales en Sistema:</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>&amp;Done, Now Go!</source>
        <translation>Hecho, Ahora Irse!</translation>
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
    <name>TFrmManualApps</name>
    <message>
        <source>INCOMPLETE: A Dam ID is required for Basic registration.</source>
        <translation>INCOMPLETO: Se requiere un ID de Madre para el registro Básico.</translation>
    </message>
    <message>
        <source>Manual Applications</source>
        <translation>Aplicaciones Manuales</translation>
    </message>
    <message>
        <source>Select Applica&amp;tion:</source>
        <translation>Selecciona&amp;r Aplicación:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>No Records found. Press NEW to create a New Calf Application...</source>
        <translation>No se encontraron Registros. Presione NUEVO para crear una Nueva Aplicación de Becerro...</translation>
    </message>
    <message>
        <source>Application Basics</source>
        <translation>Datos Básicos de la Aplicación</translation>
    </message>
    <message>
        <source>Animal ID #:</source>
        <translation>ID Animal #:</translation>
    </message>
    <message>
        <source>Billing Account:</source>
        <translation>Cuenta de Facturación:</translation>
    </message>
    <message>
        <source>Select the Herd Account Profile of this application.</source>
        <translation>Seleccione el Perfil de Cuenta del Ganado de esta aplicación.</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Animal Barn Name:</source>
        <translation>Nombre de Establo:</translation>
    </message>
    <message>
        <source>USDA Eartag:</source>
        <translation>Etiqueta USDA:</translation>
    </message>
    <message>
        <source>Reg/National ID:</source>
        <translation>ID Reg/Nacional:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Select the calf&apos;s country.</source>
        <translation>Seleccione el país del becerro.</translation>
    </message>
    <message>
        <source># Calves Born:</source>
        <translation># Becerros Nacidos:</translation>
    </message>
    <message>
        <source>Number of calves born.</source>
        <translation>Número de becerros nacidos.</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Blanco &amp;&amp; Negro</translation>
    </message>
    <message>
        <source>Red &amp;&amp; White</source>
        <translation>Rojo &amp;&amp; Blanco</translation>
    </message>
    <message>
        <source>At least one male twin calf</source>
        <translation>Al menos un mellizo macho</translation>
    </message>
    <message>
        <source>Polled </source>
        <translation>Sin Cuernos </translation>
    </message>
    <message>
        <source>Genomic Test:</source>
        <translation>Prueba Genómica:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Check here if NO genomics test is requested.</source>
        <translation>Marque aquí si NO se pide prueba genómica.</translation>
    </message>
    <message>
        <source>CLARIFIDE</source>
        <translation>CLARIFIDE</translation>
    </message>
    <message>
        <source>Check here if 9K Genomics Test is requested.</source>
        <translation>Marque aquí si se pide la Prueba Genómica 9K.</translation>
    </message>
    <message>
        <source>CLARIFIDE Plus</source>
        <translation>CLARIFIDE Plus</translation>
    </message>
    <message>
        <source>Check here if 77K Genomics Test is requested</source>
        <translation>Marque aquí si se pide la Prueba Genómica 77K</translation>
    </message>
    <message>
        <source>Testing Requested:</source>
        <translation>Pruebas Pedidas:</translation>
    </message>
    <message>
        <source>Parentage GT</source>
        <translation>Parentesco GT</translation>
    </message>
    <message>
        <source>Check here if a Genotype test is requested.</source>
        <translation>Marque aquí si se pide una prueba de Genotipo.</translation>
    </message>
    <message>
        <source>CVM</source>
        <translation>CVM</translation>
    </message>
    <message>
        <source>Check here if CVM test is requested.</source>
        <translation>Marque aquí si se pide la prueba CVM.</translation>
    </message>
    <message>
        <source>BLAD</source>
        <translation>BLAD</translation>
    </message>
    <message>
        <source>Check here if BLAD Test is Requested.</source>
        <translation>Marque aquí si se pide la Prueba BLAD.</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Color de Pelaje</translation>
    </message>
    <message>
        <source>Check here if COAT COLOR Test is Requested.</source>
        <translation>Marque aquí si se pide la Prueba de COLOR DE PELAJE.</translation>
    </message>
    <message>
        <source>Brachyspina</source>
        <translation>Braquispina</translation>
    </message>
    <message>
        <source>Horned/Polled</source>
        <translation>Con/Sin Cuernos</translation>
    </message>
    <message>
        <source>Calf Name</source>
        <translation>Nombre del Becerro</translation>
    </message>
    <message>
        <source>Use Profile Naming Settings</source>
        <translation>Usar Seteos de Nombres del Perfil</translation>
    </message>
    <message>
        <source>&amp;Randomize</source>
        <translation>&amp;Aleatorio</translation>
    </message>
    <message>
        <source>Draw other random names for the calf name.</source>
        <translation>Elegir otros nombres aleatorios para el nombre del becerro.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Calf name extension. Assigned ONLY by the program.</source>
        <translation>Extensión del nombre del becerro. Asignada SOLO por el programa.</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Use Profile Registry Settings</source>
        <translation>Usar Seteos de Registro del Perfil</translation>
    </message>
    <message>
        <source>Registration Type</source>
        <translation>Tipo de Registro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Herdbook</source>
        <translation>Herdbook</translation>
    </message>
    <message>
        <source>Cattle Identification Database</source>
        <translation>Base de Datos de ID de Ganado</translation>
    </message>
    <message>
        <source>Pedigree request type:</source>
        <translation>Tipo de pedido de pedigrí:</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Use Profile Identification Settings</source>
        <translation>Usar Seteos de ID del Perfil</translation>
    </message>
    <message>
        <source>ID Option:</source>
        <translation>Opción ID:</translation>
    </message>
    <message>
        <source>Tag Type:</source>
        <translation>Tipo de Etiqueta:</translation>
    </message>
    <message>
        <source>E&amp;dit Tag Types</source>
        <translation>E&amp;ditar Tipos de Etiqueta</translation>
    </message>
    <message>
        <source>Sire and Dam</source>
        <translation>Padre y Madre</translation>
    </message>
    <message>
        <source>Sire NAAB/Registration:</source>
        <translation>NAAB/Registro del Padre:</translation>
    </message>
    <message>
        <source>Search/Add Sires</source>
        <translation>Buscar/Agregar Toros</translation>
    </message>
    <message>
        <source>Breeding Type</source>
        <translation>Tipo de Servicio</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>MN</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>TE</translation>
    </message>
    <message>
        <source>IVF</source>
        <translation>FIV</translation>
    </message>
    <message>
        <source>Service Date:</source>
        <translation>Fecha de Servicio:</translation>
    </message>
    <message>
        <source>Date IS Correct</source>
        <translation>Fecha ES Correcta</translation>
    </message>
    <message>
        <source>Previous Service Date:</source>
        <translation>Fecha de Servicio Previo:</translation>
    </message>
    <message>
        <source>Previous Service Sire:</source>
        <translation>Semental Previo:</translation>
    </message>
    <message>
        <source>Edit Si&amp;res</source>
        <translation>Editar Se&amp;mentales</translation>
    </message>
    <message>
        <source>Dam ID:</source>
        <translation>ID Madre:</translation>
    </message>
    <message>
        <source>Dam Barn:</source>
        <translation>Establo Madre:</translation>
    </message>
    <message>
        <source>Dam country:</source>
        <translation>País de la madre:</translation>
    </message>
    <message>
        <source>Select dam&apos;s country of birth</source>
        <translation>Seleccione el país de nacimiento de la madre</translation>
    </message>
    <message>
        <source>Dam Breed:</source>
        <translation>Raza de la Madre:</translation>
    </message>
    <message>
        <source>Select the Breed for the Dam.</source>
        <translation>Seleccione la Raza de la Madre.</translation>
    </message>
    <message>
        <source>Transfer Type</source>
        <translation>Tipo de Transferencia</translation>
    </message>
    <message>
        <source>Embryo Transfer Type:</source>
        <translation>Tipo de Transferencia:</translation>
    </message>
    <message>
        <source>Select the type of embryo transfer performed</source>
        <translation>Seleccione el tipo de transferencia de embrión realizada</translation>
    </message>
    <message>
        <source>ET Frozen</source>
        <translation>TE Congelado</translation>
    </message>
    <message>
        <source>Check if embryo was frozen</source>
        <translation>Marque si el embrión fue congelado</translation>
    </message>
    <message>
        <source>Recovery (freeze) date:</source>
        <translation>Recuperación (congelado):</translation>
    </message>
    <message>
        <source>multiple sires used</source>
        <translation>se usaron varios sementales</translation>
    </message>
    <message>
        <source>Transfer date:</source>
        <translation>Fecha de transferencia:</translation>
    </message>
    <message>
        <source>multiple donors used</source>
        <translation>se usaron varias donantes</translation>
    </message>
    <message>
        <source>Aspiration date:</source>
        <translation>Fecha de aspiración:</translation>
    </message>
    <message>
        <source>Recipient Animal:</source>
        <translation>Animal Receptor:</translation>
    </message>
    <message>
        <source>Recipient Country:</source>
        <translation>País del Receptor:</translation>
    </message>
    <message>
        <source>Select country of recipient animal</source>
        <translation>Seleccione el país del animal receptor</translation>
    </message>
    <message>
        <source>Corvanta USA will be contacting you about parentage testing.</source>
        <translation>Corvanta USA se comunicará con Ud. acerca de la prueba de parentesco.</translation>
    </message>
    <message>
        <source>Identification Options</source>
        <translation>Opciones de Identificación</translation>
    </message>
    <message>
        <source>Left Ear</source>
        <translation>Oreja Izquierda</translation>
    </message>
    <message>
        <source>Right Ear</source>
        <translation>Oreja Derecha</translation>
    </message>
    <message>
        <source>Tattoos:</source>
        <translation>Tatuajes:</translation>
    </message>
    <message>
        <source>Freezes:</source>
        <translation>Marcas en Frío:</translation>
    </message>
    <message>
        <source>Order Tags</source>
        <translation>Pedir Etiquetas</translation>
    </message>
    <message>
        <source>Request Certificate</source>
        <translation>Pedir Certificado</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>&amp;Editar Perfil</translation>
    </message>
    <message>
        <source>&amp;Identification Options</source>
        <translation>&amp;Opciones de Identificación</translation>
    </message>
    <message>
        <source>Application &amp;Info</source>
        <translation>In&amp;formación de la Aplicación</translation>
    </message>
    <message>
        <source>&amp;Attach Photos/Sketch</source>
        <translation>Ad&amp;juntar Fotos/Bosquejo</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Date Submitted</source>
        <translation>Fecha de Envío</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verificación:</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Invalide date or date format: Please Use &apos;MM/DD/YYYY&apos; as date format</source>
        <translation>Fecha o formato de fecha inválido: Por favor use &apos;MM/DD/AAAA&apos; como formato de fecha</translation>
    </message>
    <message>
        <source>You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?</source>
        <translation>Ud. va a dejar ésta Pantalla... ¿Desea SALVAR los cambios efectuados a éste REGISTRO?</translation>
    </message>
    <message>
        <source>The changes on this RECORD cannot be saved:</source>
        <translation>Los cambios de éste REGISTRO no pueden salvarse:</translation>
    </message>
    <message>
        <source>Do you wish to leave them unsaved?</source>
        <translation>¿Desea dejarlos sin salvar?</translation>
    </message>
    <message>
        <source>Are you sure you want to DELETE this Calf Application?</source>
        <translation>¿Está seguro(a) que quiere BORRAR ésta Aplicación de Becerro?</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>NOTE: This application has already been submitted.</source>
        <translation>NOTA: Esta aplicación ya ha sido enviada.</translation>
    </message>
    <message>
        <source>INCOMPLETE: </source>
        <translation>INCOMPLETO: </translation>
    </message>
    <message>
        <source>INCOMPLETE: Tag requires prefix, but your account settings do not have a farm prefix</source>
        <translation>INCOMPLETO: La etiqueta requiere prefijo, pero los seteos de su cuenta no tienen prefijo de granja</translation>
    </message>
    <message>
        <source>The database could not be asked whether this calf is already entered: the application cannot be saved until it can.</source>
        <translation>No se pudo consultar la base de datos para saber si este becerro ya fue ingresado: la aplicación no puede salvarse hasta que se pueda.</translation>
    </message>
    <message>
        <source>This option has been discontinued, Please use other ID Option</source>
        <translation>Esta opción ha sido discontinuada, Por favor use otra Opción ID</translation>
    </message>
    <message>
        <source>No tag selected.</source>
        <translation>Sin Etiqueta elegida.</translation>
    </message>
    <message>
        <source>(NONE)</source>
        <translation>(NADA)</translation>
    </message>
    <message>
        <source>End Service Date:</source>
        <translation>Fecha Serv.Final:</translation>
    </message>
    <message>
        <source>Start Service Date:</source>
        <translation>Fecha Serv.Inicial:</translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation>Por favor ingrese una fecha válida</translation>
    </message>
    <message>
        <source>Sketch/Photos Attachment Settings</source>
        <translation>Configuración de Diagramas/Fotos Incluidos</translation>
    </message>
    <message>
        <source>Select Type of Attachment:</source>
        <translation>Seleccione el Tipo de Inclusión:</translation>
    </message>
    <message>
        <source>With this option, ONE sketch can be submitted.</source>
        <translation>Con esta opción, se puede enviar UN diagrama.</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>With this option, ONE or TWO pictures can be submitted.</source>
        <translation>Con esta opción, se pueden enviar UNA o DOS fotos.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>With this option, NO PICTURES will be submitted.</source>
        <translation>Con esta opción, NO SE ENVIARÁN FOTOS.</translation>
    </message>
    <message>
        <source>Photo # 1 - (LEFT)</source>
        <translation>Foto # 1 - (IZQ.)</translation>
    </message>
    <message>
        <source>Select the Picture for the Left Side...</source>
        <translation>Seleccione la Foto del Lado Izquierdo...</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Remove the Picture from the Left Side...</source>
        <translation>Remover la Foto del Lado Izquierdo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Photo # 2 - (RIGHT)</source>
        <translation>Foto # 2 - (DER.)</translation>
    </message>
    <message>
        <source>Select the Picture for the Right Side...</source>
        <translation>Seleccione la Foto del Lado Derecho...</translation>
    </message>
    <message>
        <source>Remove the Picture from the Right Side...</source>
        <translation>Remover la Foto del Lado Derecho...</translation>
    </message>
    <message>
        <source>Switch the pictures from right to left and viceversa</source>
        <translation>Intercambiar las fotos de derecha a izquierda y viceversa</translation>
    </message>
    <message>
        <source>&amp;Switch Pictures</source>
        <translation>In&amp;tercambiar Fotos</translation>
    </message>
    <message>
        <source>Return to the Applications Information Portion</source>
        <translation>Regresar a la Información de la Aplicación</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back to Previous Screen</source>
        <translation>&lt;&lt; Regresar a la &amp;Pantalla Anterior</translation>
    </message>
    <message>
        <source>WARNING: You Selected either SKETCH or PHOTOS for this Application but NONE is being attached. CORRECT THIS PROBLEM...</source>
        <translation>ADVERTENCIA: Seleccionó DIAGRAMA o FOTOS para esta Aplicación pero NINGUNO está incluido. CORRIJA ESTE PROBLEMA...</translation>
    </message>
    <message>
        <source>Calf, Registry and Identification</source>
        <translation>Cría, Registro e Identificación</translation>
    </message>
    <message>
        <source>Sire, Dam and Embryo Transfer</source>
        <translation>Padre, Madre y Transferencia de Embriones</translation>
    </message>
    <message>
        <source>Some fields on this page need attention.</source>
        <translation>Algunos campos de esta página requieren atención.</translation>
    </message>
</context>
<context>
    <name>TFrmManyNaabs</name>
    <message>
        <source>Sires with more than one NAAB Code</source>
        <translation>Sementales con más de un Código NAAB</translation>
    </message>
    <message>
        <source>The following Sire have more than one NAAB Code. Select the NAAB Code you want to include:</source>
        <translation>El siguiente Semental tiene más de un Código NAAB. Seleccione el Código NAAB que desea incluir:</translation>
    </message>
    <message>
        <source>Registration Number: </source>
        <translation>Número de Registro: </translation>
    </message>
    <message>
        <source>NEW NAAB CODE: </source>
        <translation>NUEVO CÓDIGO NAAB: </translation>
    </message>
</context>
<context>
    <name>TFrmMultiAnimalReport</name>
    <message>
        <source>Application overview</source>
        <translation>Resumen de aplicaciones</translation>
    </message>
    <message>
        <source>Calf Id.</source>
        <translation>Id. Ternero</translation>
    </message>
    <message>
        <source>Barn name</source>
        <translation>Nombre establo</translation>
    </message>
    <message>
        <source>DOB</source>
        <translation>F.Nac.</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Reg/National ID</source>
        <translation>ID Reg/Nacional</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>USDA</source>
        <translation>USDA</translation>
    </message>
    <message>
        <source>Sire ID</source>
        <translation>ID Semental</translation>
    </message>
    <message>
        <source>Calves</source>
        <translation>Terneros</translation>
    </message>
    <message>
        <source>Dam ID</source>
        <translation>ID Madre</translation>
    </message>
    <message>
        <source>Breeding</source>
        <translation>Cruza</translation>
    </message>
    <message>
        <source>Service date</source>
        <translation>F.Servicio</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Tipo Etiq.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Reg</source>
        <translation>Reg</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>TFrmNewSire</name>
    <message>
        <source>New Service Sire</source>
        <translation>Nuevo Semental de Servicio</translation>
    </message>
    <message>
        <source>Service Sire</source>
        <translation>Semental de Servicio</translation>
    </message>
    <message>
        <source>&amp;NAAB Code:</source>
        <translation>Código &amp;NAAB:</translation>
    </message>
    <message>
        <source>&amp;Registration Number:</source>
        <translation>Número de &amp;Registro:</translation>
    </message>
    <message>
        <source>&amp;Breed:</source>
        <translation>Ra&amp;za:</translation>
    </message>
    <message>
        <source>C&amp;ountry:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>S&amp;hort Name:</source>
        <translation>Nombre C&amp;orto:</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>Nombre de &amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Long Name:</source>
        <translation>Nombre &amp;Largo:</translation>
    </message>
    <message>
        <source>TARVO is updating ALL Applications on Profiles...</source>
        <translation>TARVO está actualizando TODAS las Aplicaciones de los Perfiles...</translation>
    </message>
    <message>
        <source>Please Wait!</source>
        <translation>¡Por Favor Espere!</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Enter a VALID NAAB Number</source>
        <translation>Ingrese un Número NAAB VÁLIDO</translation>
    </message>
    <message>
        <source>Enter a VALID Registration Number.</source>
        <translation>Ingrese un Número de Registro VÁLIDO.</translation>
    </message>
    <message>
        <source>Enter Sire Short Name. Use only Alpha and Numeric Characters.</source>
        <translation>Ingrese el Nombre Corto del Semental. Use solamente Caracteres Alfabéticos y Numéricos.</translation>
    </message>
    <message>
        <source>This is NOT a VALID NAAB Number</source>
        <translation>Este NO es un Número NAAB VÁLIDO</translation>
    </message>
    <message>
        <source>This is NOT a VALID Registration Number</source>
        <translation>Este NO es un Número de Registro VÁLIDO</translation>
    </message>
    <message>
        <source>WARNING: # symbol CANNOT be used!. Please Correct...</source>
        <translation>ADVERTENCIA: ¡El símbolo # NO PUEDE ser usado!. Por Favor Corrija...</translation>
    </message>
    <message>
        <source>WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat...</source>
        <translation>¡ADVERTENCIA! Un Semental con este Número de Registro YA EXISTE. Por Favor Repita...</translation>
    </message>
    <message>
        <source>WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to Continue?</source>
        <translation>¡ADVERTENCIA! Un Semental con este Número de Registro YA EXISTE. ¿Desea Continuar?</translation>
    </message>
</context>
<context>
    <name>TFrmPackingSlip</name>
    <message>
        <source>Tarvo ID. Calf Application Packing Slip</source>
        <translation>Tarvo ID. Lista de Empaque de Aplicaciones de Terneros</translation>
    </message>
    <message>
        <source>Calf ID</source>
        <translation>ID Ternero</translation>
    </message>
    <message>
        <source>Natl ID</source>
        <translation>ID Nacional</translation>
    </message>
    <message>
        <source>DOB</source>
        <translation>F.Nac.</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Sire ID</source>
        <translation>ID Semental</translation>
    </message>
    <message>
        <source>Dam ID</source>
        <translation>ID Madre</translation>
    </message>
    <message>
        <source>Tag Serial</source>
        <translation>Serie Etiqueta</translation>
    </message>
    <message>
        <source>Tag Order Code</source>
        <translation>Código Orden Etiqueta</translation>
    </message>
    <message>
        <source>Breeding</source>
        <translation>Cruza</translation>
    </message>
    <message>
        <source>Serv Date</source>
        <translation>F.Servicio</translation>
    </message>
    <message>
        <source>Calf Name</source>
        <translation>Nombre Ternero</translation>
    </message>
    <message>
        <source>USDA</source>
        <translation>USDA</translation>
    </message>
    <message>
        <source>Barn Name</source>
        <translation>Nombre Establo</translation>
    </message>
    <message>
        <source>Sketch/ Photos</source>
        <translation>Esquemas/ Fotos</translation>
    </message>
    <message>
        <source>Application submitted by:</source>
        <translation>Aplicación enviada por:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>Memo:</translation>
    </message>
    <message>
        <source>Send to:</source>
        <translation>Enviar a:</translation>
    </message>
    <message>
        <source>Registry Department</source>
        <translation>Departamento de Registros</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nada)</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>Foto(s)</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>File &apos;</source>
        <translation>Archivo &apos;</translation>
    </message>
    <message>
        <source>&apos; created using: </source>
        <translation>&apos; creado usando: </translation>
    </message>
    <message>
        <source> record(s) listed</source>
        <translation> registro(s) listado(s)</translation>
    </message>
</context>
<context>
    <name>TFrmPrintApps</name>
    <message>
        <source>Print Calf Applications</source>
        <translation>Imprimir Aplicaciones de Terneros</translation>
    </message>
    <message>
        <source>Select applications to print</source>
        <translation>Elegir aplicaciones para imprimir</translation>
    </message>
    <message>
        <source>&amp;Complete Apps</source>
        <translation>Apps &amp;Completas</translation>
    </message>
    <message>
        <source>Print ONLY Complete Applications.</source>
        <translation>Imprimir SOLO Aplicaciones Completas.</translation>
    </message>
    <message>
        <source>&amp;Incomplete Apps</source>
        <translation>Apps &amp;Incompletas</translation>
    </message>
    <message>
        <source>Print ONLY Incomplete Applications.</source>
        <translation>Imprimir SOLO Aplicaciones Incompletas.</translation>
    </message>
    <message>
        <source>Apps w/&amp;Missing Tags</source>
        <translation>Apps c/Etiquetas &amp;Faltantes</translation>
    </message>
    <message>
        <source>Print ONLY Applications with Missing Tags.</source>
        <translation>Imprimir SOLO Aplicaciones con Etiquetas Faltantes.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Elegir &amp;Todas</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>&amp;Deselegir Todas</translation>
    </message>
    <message>
        <source>Print Overview (many apps on one page)</source>
        <translation>Imprimir Resumen (muchas apps en una página)</translation>
    </message>
    <message>
        <source>Print Details (one app on each page)</source>
        <translation>Imprimir Detalles (una app en cada página)</translation>
    </message>
    <message>
        <source>&amp;Print/Preview</source>
        <translation>Im&amp;primir/Vista Previa</translation>
    </message>
    <message>
        <source>Proceed to Preview and/or Print Selected Applications.</source>
        <translation>Proceder a la Vista Previa y/o Imprimir las Aplicaciones Elegidas.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this Screen and Return to REVIEW Screen.</source>
        <translation>Cerrar esta Pantalla y Volver a la Pantalla de REVISIÓN.</translation>
    </message>
    <message>
        <source>No Barn</source>
        <translation>No Establo</translation>
    </message>
    <message>
        <source>Applications selected for printing: </source>
        <translation>Aplicaciones elegidas para imprimir: </translation>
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
    <name>TFrmResubmitApps</name>
    <message>
        <source>Re-Submit Calf Applications</source>
        <translation>Re-enviar Aplicaciones de Terneros</translation>
    </message>
    <message>
        <source>By Submitted Da&amp;tes:</source>
        <translation>Por &amp;Fechas de Envío:</translation>
    </message>
    <message>
        <source>By &amp;Account:</source>
        <translation>Por C&amp;uenta:</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Marcar Todas</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>&amp;Desmarcar Todas</translation>
    </message>
    <message>
        <source>&amp;Re-submit</source>
        <translation>&amp;Re-enviar</translation>
    </message>
    <message>
        <source>Place the selected applications in the pending list again</source>
        <translation>Colocar las aplicaciones elegidas otra vez en la lista de pendientes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No Nat.ID</source>
        <translation>Sin ID.Nal.</translation>
    </message>
    <message>
        <source>Applications selected for Re-submiting: </source>
        <translation>Aplicaciones elegidas para Re-enviar: </translation>
    </message>
    <message>
        <source>Application %1 of account %2 submitted on %3 was not found; nothing was changed.</source>
        <translation>La aplicación %1 de la cuenta %2 enviada el %3 no se encontró; no se cambió nada.</translation>
    </message>
    <message>
        <source>Application %1 of account %2 has no valid submission time and was not re-submitted.</source>
        <translation>La aplicación %1 de la cuenta %2 no tiene una hora de envío válida y no se re-envió.</translation>
    </message>
    <message>
        <source>Copies of %1 selected applications have been placed in the Pending Application list for re-submission. 
%2 duplicate applications were not processed.</source>
        <translation>Copias de %1 aplicaciones elegidas han sido colocadas en la lista de Aplicaciones Pendientes para re-envio. 
%2 aplicaciones duplicadas no se procesaron.</translation>
    </message>
    <message>
        <source>No Applications Selected</source>
        <translation>Sin Aplicaciones Elegidas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Nat.ID</source>
        <translation>ID.Nal.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Submitted Date</source>
        <translation>Fecha de Envío</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
</context>
<context>
    <name>TFrmServiceSire</name>
    <message>
        <source>Service Sire List</source>
        <translation>Lista de Sementales de Servicio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Search &amp;For:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Search!</source>
        <translation>¡Bu&amp;scar!</translation>
    </message>
    <message>
        <source>Search In:</source>
        <translation>Buscar En:</translation>
    </message>
    <message>
        <source>NAAB/Registration</source>
        <translation>NAAB/Registro</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nombre Corto</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Nombre Largo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre Usuario</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source> Long Names</source>
        <translation> Nombres Largos</translation>
    </message>
    <message>
        <source> Short Names</source>
        <translation> Nombres Cortos</translation>
    </message>
    <message>
        <source> User Names</source>
        <translation> Nombres de Usuario</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>By Registration</source>
        <translation>Por Registro</translation>
    </message>
    <message>
        <source>By NAAB Code</source>
        <translation>Por Código NAAB</translation>
    </message>
    <message>
        <source>By Long Names</source>
        <translation>Por Nombres Largos</translation>
    </message>
    <message>
        <source>By Short Names</source>
        <translation>Por Nombres Cortos</translation>
    </message>
    <message>
        <source>By User Names</source>
        <translation>Por Nombres de Usuario</translation>
    </message>
    <message>
        <source>Master Sire List</source>
        <translation>Lista Maestra de Sementales</translation>
    </message>
    <message>
        <source>Add To &amp;User List</source>
        <translation>Agregar a Lista del &amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Remove From User List</source>
        <translation>&amp;Quitar de Lista del Usuario</translation>
    </message>
    <message>
        <source>User Sire List</source>
        <translation>Lista de Sementales del Usuario</translation>
    </message>
    <message>
        <source>Selected Sire</source>
        <translation>Semental Seleccionado</translation>
    </message>
    <message>
        <source>NAAB Code:</source>
        <translation>Código NAAB:</translation>
    </message>
    <message>
        <source>Registration:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Breed Code:</source>
        <translation>Código de Raza:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nombre Corto:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Nombre Largo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre Usuario:</translation>
    </message>
    <message>
        <source>From Master List:</source>
        <translation>De la Lista Maestra:</translation>
    </message>
    <message>
        <source>Erase &amp;All Sires</source>
        <translation>Borrar &amp;Todos los Sementales</translation>
    </message>
    <message>
        <source>Add Unlisted &amp;Bull</source>
        <translation>Agregar Toro no &amp;Listado</translation>
    </message>
    <message>
        <source>&amp;Edit Sire</source>
        <translation>&amp;Editar Semental</translation>
    </message>
    <message>
        <source>&amp;Print User Sire List</source>
        <translation>&amp;Imprimir Lista de Sementales del Usuario</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Master Sires: %1 - User Sires: %2</source>
        <translation>Sementales Maestros: %1 - Sementales del Usuario: %2</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat...</source>
        <translation>¡ADVERTENCIA! Un Semental con este Número de Registro YA EXISTE. Por Favor Repita...</translation>
    </message>
    <message>
        <source>WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to Continue?</source>
        <translation>¡ADVERTENCIA! Un Semental con este Número de Registro YA EXISTE. ¿Desea Continuar?</translation>
    </message>
    <message>
        <source>ALL Sires WILL BE Removed from USER SIRES Table!, Do You Wish to Continue?</source>
        <translation>¡TODOS los Sementales SERÁN Eliminados de la Tabla de SEMENTALES DEL USUARIO!, ¿Desea Continuar?</translation>
    </message>
</context>
<context>
    <name>TFrmSingleAnimalReport</name>
    <message>
        <source>Registration Forms</source>
        <translation>Formularios de Registro</translation>
    </message>
    <message>
        <source>Registration Form for Animal </source>
        <translation>Formulario de Registro para Animal </translation>
    </message>
    <message>
        <source>Application Status : </source>
        <translation>Estado Aplicación : </translation>
    </message>
    <message>
        <source>. Submitted on </source>
        <translation>. Enviada en </translation>
    </message>
    <message>
        <source>, Not Yet Submitted</source>
        <translation>, Aún Sin Enviar</translation>
    </message>
    <message>
        <source>Basic Calf Information</source>
        <translation>Información Básica del Ternero</translation>
    </message>
    <message>
        <source>Calf Number:</source>
        <translation>Número de Ternero:</translation>
    </message>
    <message>
        <source>Barn name:</source>
        <translation>Nombre de establo:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>USDA:</source>
        <translation>USDA:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Reg/National ID</source>
        <translation>ID Reg/Nacional</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nombre completo:</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Registry status:</source>
        <translation>Estado de registro:</translation>
    </message>
    <message>
        <source>Service Sire</source>
        <translation>Semental de Servicio</translation>
    </message>
    <message>
        <source>Previous Service Sire</source>
        <translation>Semental de Servicio Previo</translation>
    </message>
    <message>
        <source>NAAB:</source>
        <translation>NAAB:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de ID:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nombre Corto:</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Nombre Completo:</translation>
    </message>
    <message>
        <source>Dam</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Barn Name/ID:</source>
        <translation>Nombre Establo/ID:</translation>
    </message>
    <message>
        <source>Number of calves:</source>
        <translation>Número de terneros:</translation>
    </message>
    <message>
        <source>Twin Sex Opposite:</source>
        <translation>Mellizos de Sexo Opuesto:</translation>
    </message>
    <message>
        <source>Breeding</source>
        <translation>Cruza</translation>
    </message>
    <message>
        <source>Breeding type:</source>
        <translation>Tipo de cruza:</translation>
    </message>
    <message>
        <source>Service date:</source>
        <translation>Fecha de servicio:</translation>
    </message>
    <message>
        <source>Start Service Date:</source>
        <translation>Fecha Inicio Servicio:</translation>
    </message>
    <message>
        <source>Previous Service Date:</source>
        <translation>Fecha Servicio Previo:</translation>
    </message>
    <message>
        <source>Embryo transfer type:</source>
        <translation>Tipo de transferencia de embrión:</translation>
    </message>
    <message>
        <source>ET Frozen:</source>
        <translation>TE Congelado:</translation>
    </message>
    <message>
        <source>Recovery (Freeze) date:</source>
        <translation>Fecha de recuperación (congelado):</translation>
    </message>
    <message>
        <source>Transfer date:</source>
        <translation>Fecha de transferencia:</translation>
    </message>
    <message>
        <source>Recipient animal:</source>
        <translation>Animal receptor:</translation>
    </message>
    <message>
        <source>Recipient country:</source>
        <translation>País del receptor:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Certificate:</source>
        <translation>Certificado:</translation>
    </message>
    <message>
        <source>Rush order:</source>
        <translation>Pedido urgente:</translation>
    </message>
    <message>
        <source>Pedigree request:</source>
        <translation>Pedido de pedigrí:</translation>
    </message>
    <message>
        <source>Genotyping:</source>
        <translation>Genotipado:</translation>
    </message>
    <message>
        <source>BLAD:</source>
        <translation>BLAD:</translation>
    </message>
    <message>
        <source>CVM:</source>
        <translation>CVM:</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>ID Option:</source>
        <translation>Opción de ID:</translation>
    </message>
    <message>
        <source>Tag Type to order:</source>
        <translation>Tipo de Etiqueta a ordenar:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tattoos</source>
        <translation>Tatuajes</translation>
    </message>
    <message>
        <source>Freezes</source>
        <translation>Marcas en Frío</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Billing account:</source>
        <translation>Cuenta facturada:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City, State, Zip:</source>
        <translation>Ciudad, Estado, Código Postal:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Breed:</source>
        <translation>Raza:</translation>
    </message>
</context>
<context>
    <name>TFrmSubmitApps</name>
    <message>
        <source>Applications Submission</source>
        <translation>Envío de Aplicaciones</translation>
    </message>
    <message>
        <source>Submit Applications</source>
        <translation>Enviar Aplicaciones</translation>
    </message>
    <message>
        <source>Herd &amp;Account:</source>
        <translation>&amp;Cuenta del Hato:</translation>
    </message>
    <message>
        <source>Choose the herd account whose applications are submitted.</source>
        <translation>Elija la cuenta del hato cuyas aplicaciones se envían.</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>&amp;Editar Perfil</translation>
    </message>
    <message>
        <source>Show the profile of this herd account.</source>
        <translation>Mostrar el perfil de esta cuenta del hato.</translation>
    </message>
    <message>
        <source>&amp;Submit Basic or CID animals without a sire</source>
        <translation>Enviar animales &amp;Básicos o CID sin semental</translation>
    </message>
    <message>
        <source>Include Basic and Cattle ID applications that only lack a sire.</source>
        <translation>Incluir las aplicaciones Básicas y de ID de Ganado a las que sólo les falta el semental.</translation>
    </message>
    <message>
        <source>Submit animals with &amp;incomplete custom tag information</source>
        <translation>Enviar animales con información de etiqueta personalizada &amp;incompleta</translation>
    </message>
    <message>
        <source>Include applications whose custom tag information is incomplete.</source>
        <translation>Incluir las aplicaciones cuya información de etiqueta personalizada está incompleta.</translation>
    </message>
    <message>
        <source>Send Applications by:</source>
        <translation>Enviar Aplicaciones por:</translation>
    </message>
    <message>
        <source>Internet &amp;File Transfer.</source>
        <translation>Trans&amp;ferencia de Archivos por Internet.</translation>
    </message>
    <message>
        <source>Send the files to Corvanta through the Internet.</source>
        <translation>Enviar los archivos a Corvanta por Internet.</translation>
    </message>
    <message>
        <source>Save to send through &amp;e-mail or disk.</source>
        <translation>Guardar para enviar por e-mail o &amp;disco.</translation>
    </message>
    <message>
        <source>Save the files in a folder, to send them by e-mail or on a disk.</source>
        <translation>Guardar los archivos en una carpeta, para enviarlos por e-mail o en un disco.</translation>
    </message>
    <message>
        <source>Receive Tests Forms Via:</source>
        <translation>Recibir Formularios de Pruebas Vía:</translation>
    </message>
    <message>
        <source>&amp;Regular Mail</source>
        <translation>Correo &amp;Regular</translation>
    </message>
    <message>
        <source>Test forms come by mail to the address registered at Corvanta.</source>
        <translation>Los formularios de pruebas llegan por correo a la dirección registrada en Corvanta.</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>Test forms come by e-mail.</source>
        <translation>Los formularios de pruebas llegan por e-mail.</translation>
    </message>
    <message>
        <source>Message to Corvanta:</source>
        <translation>Mensaje para Corvanta:</translation>
    </message>
    <message>
        <source>Type here any message for Corvanta.</source>
        <translation>Escriba aquí cualquier mensaje para Corvanta.</translation>
    </message>
    <message>
        <source>YOUR APPLICATION FILES HAVE BEEN GENERATED SUCCESFULLY!</source>
        <translation>¡SUS ARCHIVOS DE APLICACIONES HAN SIDO GENERADOS EXITOSAMENTE!</translation>
    </message>
    <message>
        <source>To Confirm that your files were uploaded correctly, click here and visit:</source>
        <translation>Para Confirmar que sus archivos fueron subidos correctamente, haga clic aquí y visite:</translation>
    </message>
    <message>
        <source>&amp;Print Packing Slip</source>
        <translation>Im&amp;primir Lista de Empaque</translation>
    </message>
    <message>
        <source>Print the list of the applications sent.</source>
        <translation>Imprimir la lista de las aplicaciones enviadas.</translation>
    </message>
    <message>
        <source>&amp;Display Requested Test Form</source>
        <translation>M&amp;ostrar Formulario de Pruebas Solicitadas</translation>
    </message>
    <message>
        <source>Open the tests request form in the text editor.</source>
        <translation>Abrir el formulario de solicitud de pruebas en el editor de texto.</translation>
    </message>
    <message>
        <source>&amp;Transmit</source>
        <translation>&amp;Transmitir</translation>
    </message>
    <message>
        <source>Send the applications to Corvanta now.</source>
        <translation>Enviar las aplicaciones a Corvanta ahora.</translation>
    </message>
    <message>
        <source>&amp;Save to Custom Location</source>
        <translation>&amp;Guardar en Ubicación Elegida</translation>
    </message>
    <message>
        <source>Save the submission files in a folder of your choice.</source>
        <translation>Guardar los archivos del envío en una carpeta de su elección.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close this screen.</source>
        <translation>Cerrar esta pantalla.</translation>
    </message>
    <message>
        <source>Include the packing slip with your disk when you send it to Corvanta. You may also want to keep a copy for your own records.</source>
        <translation>Incluya la lista de empaque con su disco cuando lo envíe a Corvanta. También puede guardar una copia para sus propios registros.</translation>
    </message>
    <message>
        <source>You only need to print the packing slip if you want to keep it for your own records.</source>
        <translation>Sólo necesita imprimir la lista de empaque si desea guardarla para sus propios registros.</translation>
    </message>
    <message>
        <source>(Please enter e-mail address...)</source>
        <translation>(Por Favor ingrese la dirección de e-mail...)</translation>
    </message>
    <message>
        <source>e-mail address associated with this account.</source>
        <translation>dirección de e-mail asociada con esta cuenta.</translation>
    </message>
    <message>
        <source>This e-mail address is not Valid. Please review.</source>
        <translation>Esta dirección de e-mail no es Válida. Por Favor revise.</translation>
    </message>
    <message>
        <source>Submission Status...</source>
        <translation>Estado Envíos...</translation>
    </message>
    <message>
        <source>Copying Submit Files...</source>
        <translation>Copiando Archivos Enviados...</translation>
    </message>
    <message>
        <source>Select Destination for Submit Files</source>
        <translation>Elegir Destino para los Archivos Enviados</translation>
    </message>
    <message>
        <source>Either there is NO Disk in drive %1</source>
        <translation>O NO hay Disco en la unidad %1</translation>
    </message>
    <message>
        <source>Or the Disk Inserted is NOT FORMATTED!</source>
        <translation>¡O el Disco Insertado NO ESTÁ FORMATEADO!</translation>
    </message>
    <message>
        <source>Please insert a formatted disk in the drive, or choose another folder.</source>
        <translation>Por Favor inserte un disco formateado en la unidad, o elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>TFrmTagAssignment</name>
    <message>
        <source>Animal Group Definitions</source>
        <translation>Definiciones de Grupos de Animales</translation>
    </message>
    <message>
        <source>Animal &amp;Group:</source>
        <translation>&amp;Grupo de Animales:</translation>
    </message>
    <message>
        <source>Select an Animal Group to review or change.</source>
        <translation>Elegir un Grupo de Animales para revisar o cambiar.</translation>
    </message>
    <message>
        <source>No Records found. Press NEW to create a New Animal Group Definition...</source>
        <translation>No se encontraron Registros. Presionar NUEVO para crear una Nueva Definición de Grupo de Animales...</translation>
    </message>
    <message>
        <source>Animal Group Definition</source>
        <translation>Definición del Grupo de Animales</translation>
    </message>
    <message>
        <source>&amp;Tag Type:</source>
        <translation>&amp;Tipo Etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Edit Tag Types</source>
        <translation>&amp;Editar Tipo Etiq.</translation>
    </message>
    <message>
        <source>&amp;Start Herd Mgmt. ID:</source>
        <translation>ID Admin. Ganado &amp;Inicial:</translation>
    </message>
    <message>
        <source>End &amp;Herd Mgmt. ID:</source>
        <translation>ID Admin. Ganado &amp;Final:</translation>
    </message>
    <message>
        <source>Registry St&amp;atus:</source>
        <translation>Est&amp;ado de Registro:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Herdbook</source>
        <translation>Herdbook</translation>
    </message>
    <message>
        <source>Cattle ID</source>
        <translation>ID de Ganado</translation>
    </message>
    <message>
        <source>Irrelevant</source>
        <translation>Irrelevante</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Se&amp;xo:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Ancestor &amp;Bull:</source>
        <translation>T&amp;oro Ancestral:</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Perdido(a)</translation>
    </message>
    <message>
        <source>Not Missing</source>
        <translation>No perdido(a)</translation>
    </message>
    <message>
        <source>Ancestor Da&amp;m:</source>
        <translation>&amp;Madre Ancestral:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Explicación:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sal&amp;var</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Select one of the Available Custom Tag Types on Records</source>
        <translation>Elegir uno de los Tipos de Etiqueta Personalizada Disponibles en los Registros</translation>
    </message>
    <message>
        <source>Enter a Start Herd Mgmt.ID # greater than 0.</source>
        <translation>Ingresar un ID Admin.Ganado # Inicial mayor a 0.</translation>
    </message>
    <message>
        <source>Enter an End Herd Mgmt.ID # greater than 0.</source>
        <translation>Ingresar un ID Admin.Ganado # Final mayor a 0.</translation>
    </message>
    <message>
        <source>Select one of the custom tag types from the list, or click Edit Tag Types to add tag types.</source>
        <translation>Elegir uno de los tipos de etiqueta personalizada de la lista, o presionar Editar Tipo Etiq. para agregar tipos de etiqueta.</translation>
    </message>
    <message>
        <source>End Herd Mgmt.ID # must be higher than Start Herd Mgmt.ID #.</source>
        <translation>El ID Admin.Ganado # Final debe ser mayor que el ID Admin.Ganado # Inicial.</translation>
    </message>
    <message>
        <source>ALERT: These fields NEED to have values greater than 0. Please Correct.</source>
        <translation>ALERTA: Estos campos NECESITAN tener valores mayores a 0. Favor Corregir.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This Animal Group has no tag type.</source>
        <translation>Éste Grupo de Animales no tiene tipo de etiqueta.</translation>
    </message>
    <message>
        <source>This Animal Group cannot be saved. Do you wish to LEAVE it and LOSE the changes?</source>
        <translation>Éste Grupo de Animales no puede salvarse. ¿Desea DEJARLO y PERDER los cambios?</translation>
    </message>
    <message>
        <source>You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?</source>
        <translation>Ud. va a dejar ésta Pantalla... ¿Desea SALVAR los cambios efectuados a éste REGISTRO?</translation>
    </message>
    <message>
        <source>Are you sure you want to DELETE this Tag Assignment?</source>
        <translation>¿Está seguro(a) que quiere BORRAR ésta Asignación de Etiqueta?</translation>
    </message>
    <message>
        <source>ANIMAL GROUP</source>
        <translation>GRUPO DE ANIMALES</translation>
    </message>
</context>
<context>
    <name>TFrmTagAssignmentsReport</name>
    <message>
        <source>Animal Groups Information</source>
        <translation>Información de Grupo de Animales</translation>
    </message>
    <message>
        <source>Animal Groups Overview</source>
        <translation>Listado de Grupos de Animales</translation>
    </message>
    <message>
        <source>Animal Group Name</source>
        <translation>Nombre de Grupo de Animales</translation>
    </message>
    <message>
        <source>Herd Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Animal Group Description</source>
        <translation>Descripción de Grupo de Animales</translation>
    </message>
</context>
<context>
    <name>TFrmTagSeries</name>
    <message>
        <source>Inventoried Tag Series</source>
        <translation>Series de Etiquetas en Inventario</translation>
    </message>
    <message>
        <source>Tag &amp;Series:</source>
        <translation>&amp;Serie de Etiquetas:</translation>
    </message>
    <message>
        <source>Select a Tag Series to review or change.</source>
        <translation>Elegir una Serie de Etiquetas para revisar o cambiar.</translation>
    </message>
    <message>
        <source>No Records found. Press NEW to create a New Tag Series...</source>
        <translation>No se encontraron Registros. Presionar NUEVO para crear una Nueva Serie de Etiquetas...</translation>
    </message>
    <message>
        <source>Tag Series</source>
        <translation>Serie de Etiquetas</translation>
    </message>
    <message>
        <source>S&amp;tart Herd Mgmt. ID:</source>
        <translation>ID Admin. Ganado &amp;Inicial:</translation>
    </message>
    <message>
        <source>&amp;End Herd Mgmt. ID:</source>
        <translation>ID Admin. Ganado &amp;Final:</translation>
    </message>
    <message>
        <source>St&amp;art Reg/National ID:</source>
        <translation>ID Reg/Nacional Inici&amp;al:</translation>
    </message>
    <message>
        <source>End Reg/National ID:</source>
        <translation>ID Reg/Nacional Final:</translation>
    </message>
    <message>
        <source>Calculated from the Start Reg/National ID and the Herd Mgmt. IDs.</source>
        <translation>Calculado a partir del ID Reg/Nacional Inicial y de los IDs Admin. Ganado.</translation>
    </message>
    <message>
        <source>Stat&amp;us:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <source>Only Active series give National IDs and are checked for overlaps.</source>
        <translation>Sólo las series Activas dan IDs Nacionales y se revisan por cruces.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Enter the Starting Herd Management ID, the Ending Herd Management ID and the first Reg/National ID of the group of tags; the Ending Reg/National ID is calculated. When you receive a new box of official tags, enter it as a NEW Tag Series instead of changing an old one.</source>
        <translation>Ingresar el ID Administrativo de Ganado Inicial, el ID Administrativo de Ganado Final y el primer ID Reg/Nacional del grupo de etiquetas; el ID Reg/Nacional Final se calcula. Cuando reciba una nueva caja de etiquetas oficiales, ingrésela como una NUEVA Serie de Etiquetas en vez de cambiar una anterior.</translation>
    </message>
    <message>
        <source>Note: before the Herd Management IDs of an older series are used again, set that series Inactive. Every new series is Active.</source>
        <translation>Nota: antes de volver a usar los IDs Administrativos de Ganado de una serie anterior, ponga esa serie Inactiva. Toda serie nueva es Activa.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sal&amp;var</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enter Start Management ID greater than 0.</source>
        <translation>Ingresar un Número de Administración mayor a 0.</translation>
    </message>
    <message>
        <source>Enter End Management ID greater than 0 and Start Mgmt.ID.</source>
        <translation>Ingresar un Número de Administración mayor a 0 y al Número Admtvo. Inicial.</translation>
    </message>
    <message>
        <source>Enter first American or RFID ID for this group.</source>
        <translation>Ingresar primer ID Americano o Electrónico para éste grupo.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This Tag Series cannot be saved until all its numbers are correct and greater than 0. Do you wish to LEAVE it and LOSE the changes?</source>
        <translation>Ésta Serie de Etiquetas no puede salvarse hasta que todos sus números sean correctos y mayores a 0. ¿Desea DEJARLA y PERDER los cambios?</translation>
    </message>
    <message>
        <source>You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?</source>
        <translation>Ud. va a dejar ésta Pantalla... ¿Desea SALVAR los cambios efectuados a éste REGISTRO?</translation>
    </message>
    <message>
        <source>Are you sure you want to DELETE this Tag Series?</source>
        <translation>¿Está seguro(a) que quiere BORRAR ésta Serie de Etiquetas?</translation>
    </message>
    <message>
        <source>TAG SERIES</source>
        <translation>SERIE DE ETIQUETAS</translation>
    </message>
</context>
<context>
    <name>TFrmTagSeriesReport</name>
    <message>
        <source>Tag Series Information</source>
        <translation>Información de Series de Etiquetas</translation>
    </message>
    <message>
        <source>Tag Series Overview</source>
        <translation>Listado de las Series de Etiquetas</translation>
    </message>
    <message>
        <source>Tag Series Name</source>
        <translation>Nombre de la Serie</translation>
    </message>
    <message>
        <source>Herd Account Nr.</source>
        <translation>Número de Cuenta</translation>
    </message>
    <message>
        <source>Start Management ID.</source>
        <translation>ID. Administrativo Inicial</translation>
    </message>
    <message>
        <source>End Management ID.</source>
        <translation>ID. Administrativo Final</translation>
    </message>
    <message>
        <source>Start National ID.</source>
        <translation>ID. Nacional Inicial</translation>
    </message>
    <message>
        <source>End National ID.</source>
        <translation>ID. Nacional Final</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIVA</translation>
    </message>
    <message>
        <source>INACTIVE</source>
        <translation>INACTIVA</translation>
    </message>
</context>
<context>
    <name>TFrmTagType</name>
    <message>
        <source>The custom text &quot;%1&quot; holds a comma or a line break, which the submission record cannot carry. Please remove it.</source>
        <translation>El texto personalizado &quot;%1&quot; contiene una coma o un salto de línea, que el registro de envío no puede llevar. Favor quitarlo.</translation>
    </message>
    <message>
        <source>Tag Type Setup</source>
        <translation>Configuración de Tipos de Etiqueta</translation>
    </message>
    <message>
        <source>Tag Type:</source>
        <translation>Tipo de Etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>No Records found. Press NEW to create a New Tag Type Profile...</source>
        <translation>No se encontraron Registros. Presione NUEVO para crear un Nuevo Perfil de Tipo de Etiqueta...</translation>
    </message>
    <message>
        <source>Front (Female) Size:</source>
        <translation>Tamaño del Frente (Hembra):</translation>
    </message>
    <message>
        <source>Back (Male) Piece:</source>
        <translation>Pieza del Reverso (Macho):</translation>
    </message>
    <message>
        <source>Print Format:</source>
        <translation>Formato de Impresión:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Number of Tags:</source>
        <translation>Número de Etiquetas:</translation>
    </message>
    <message>
        <source>Custom Lines</source>
        <translation>Líneas Personalizadas</translation>
    </message>
    <message>
        <source>Tag 1</source>
        <translation>Etiqueta 1</translation>
    </message>
    <message>
        <source>Tag 2</source>
        <translation>Etiqueta 2</translation>
    </message>
    <message>
        <source>Line 1:</source>
        <translation>Línea 1:</translation>
    </message>
    <message>
        <source>Line 2:</source>
        <translation>Línea 2:</translation>
    </message>
    <message>
        <source>User Defined Label A:</source>
        <translation>Etiqueta A Def.p/Usuario:</translation>
    </message>
    <message>
        <source>User Defined Label B:</source>
        <translation>Etiqueta B Def. p/Usuario:</translation>
    </message>
    <message>
        <source>Front (Female)</source>
        <translation>Frente (Hembra)</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First picture</source>
        <translation>Primera imagen</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last picture</source>
        <translation>Última imagen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Back (Male)</source>
        <translation>Reverso (Macho)</translation>
    </message>
    <message>
        <source>(The pictures displayed above are generic previews and would not show possible customizations.)</source>
        <translation>(Las imágenes mostradas arriba son vistas previas genéricas y no muestran posibles personalizaciones.)</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Please Wait!</source>
        <translation>¡Favor Esperar!</translation>
    </message>
    <message>
        <source>TARVO is updating ALL Applications on Profiles...</source>
        <translation>TARVO está actualizando TODAS las Aplicaciones en los Perfiles...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?</source>
        <translation>Ud. va a dejar ésta Pantalla... ¿Desea SALVAR los cambios efectuados a éste REGISTRO?</translation>
    </message>
    <message>
        <source>This is the LAST TAG TYPE!. If you DELETE it, several APPLICACIONES could be AFFECTED. Are you sure you want to CONTINUE?</source>
        <translation>¡Éste es el ÚLTIMO TIPO DE ETIQUETA!. Si lo borra, varias APLICACIONES podrían verse afectadas. ¿Está seguro de querer CONTINUAR?</translation>
    </message>
    <message>
        <source>Are you sure you want to DELETE this Tag Type?</source>
        <translation>¿Está seguro(a) que quiere BORRAR ésta Tipo de Etiqueta?</translation>
    </message>
    <message>
        <source>TAG TYPE</source>
        <translation>TIPO DE ETIQUETA</translation>
    </message>
</context>
<context>
    <name>TFrmTagTypesReport</name>
    <message>
        <source>Tag Types Information</source>
        <translation>Información de Tipos de Etiqueta</translation>
    </message>
    <message>
        <source>Tag Types Overview</source>
        <translation>Listado de Tipos de Etiquetas</translation>
    </message>
    <message>
        <source>Tag Type Name</source>
        <translation>Nombre de Etiqueta</translation>
    </message>
    <message>
        <source>Tag Type Description</source>
        <translation>Descripción de Etiqueta</translation>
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
    <message>
        <source>Start with Management &gt; Herd Owner</source>
        <translation>Empiece con Administración &gt; Dueño de Ganado</translation>
    </message>
</context>
<context>
    <name>TFrmUpgrades</name>
    <message>
        <source>Upgrades</source>
        <translation>Migraciones</translation>
    </message>
    <message>
        <source>Upgrade From TARVO2000</source>
        <translation>Migrar TARVO2000</translation>
    </message>
    <message>
        <source>TARVO2000 &amp;folder:</source>
        <translation>Ca&amp;rpeta de TARVO2000:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Information to Upgrade</source>
        <translation>Información a Migrar</translation>
    </message>
    <message>
        <source>&amp;User Sires</source>
        <translation>Sementales del &amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Herd Profiles</source>
        <translation>&amp;Perfiles de Ganado</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Elegir &amp;Todas</translation>
    </message>
    <message>
        <source>U&amp;nselect All</source>
        <translation>&amp;Descartar Todas</translation>
    </message>
    <message>
        <source>Herd Profiles covers:
• Herd Profiles.
• Tag Series.
• Tag Assignments.
• Tag Types.
• Pending Applications.</source>
        <translation>Perfiles de Ganado incluye:
• Perfiles de Ganado.
• Series de Etiquetas.
• Etiquetas Asignadas.
• Tipos de Etiquetas.
• Aplicaciones Pendientes.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Process Concluded...You can Start working with the NEW TARVO.</source>
        <translation>Proceso Concluido...Ud. puede Empezar a trabajar con el NUEVO TARVO.</translation>
    </message>
    <message>
        <source>TARVO2000 folder</source>
        <translation>Carpeta de TARVO2000</translation>
    </message>
    <message>
        <source>The upgrade replaces tables of the database. Do you want to make a backup of the database first?</source>
        <translation>La migración reemplaza tablas de la base de datos. ¿Desea hacer primero un respaldo de la base de datos?</translation>
    </message>
    <message>
        <source>The database was backed up to %1.</source>
        <translation>Se hizo un respaldo de la base de datos en %1.</translation>
    </message>
    <message>
        <source>The backup failed; the upgrade was not started.</source>
        <translation>El respaldo falló; la migración no se inició.</translation>
    </message>
    <message>
        <source>WARNING!: TARVO Tables will be replaced with New Information. ARE YOU SURE?</source>
        <translation>¡ADVERTENCIA!: Las tablas TARVO serán reemplazadas con Información Nueva. ¿ESTA SEGURO/A?</translation>
    </message>
    <message>
        <source>Attention: There are No TARVO2000 Files to Process. Please Review.</source>
        <translation>Atención: No hay Archivos de TARVO2000 para Procesar. Favor Revisar.</translation>
    </message>
</context>
<context>
    <name>TFrmUserSiresList</name>
    <message>
        <source>User Sire List</source>
        <translation>Lista de Sementales del Usuario</translation>
    </message>
    <message>
        <source>TARVO User Sire List</source>
        <translation>Lista TARVO de Sementales del Usuario</translation>
    </message>
    <message>
        <source>NAAB</source>
        <translation>NAAB</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre Usuario</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nombre Corto</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Nombre Largo</translation>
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
    <name>TProgramFolder</name>
    <message>
        <source>The folder %1 could not be made from %2: %3</source>
        <translation>No se pudo crear la carpeta %1 a partir de %2: %3</translation>
    </message>
    <message>
        <source>the template holds no database</source>
        <translation>la plantilla no contiene la base de datos</translation>
    </message>
</context>
<context>
    <name>TSireListModel</name>
    <message>
        <source>REGISTRATION</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>NAAB CODE</source>
        <translation>CÓDIGO NAAB</translation>
    </message>
    <message>
        <source>LONG NAME</source>
        <translation>NOMBRE LARGO</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NOMBRE USUARIO</translation>
    </message>
    <message>
        <source>SHORT NAME</source>
        <translation>NOMBRE CORTO</translation>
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
    <name>TagAssignment</name>
    <message>
        <source>You need to select a custom tag type to assign. Press the Edit Tag Types button to define custom tags.</source>
        <translation>Ud. necesita elegir un tipo de etiqueta personalizada para asignar. Presionar el botón Editar Tipo Etiq. para definir etiquetas personalizadas.</translation>
    </message>
    <message>
        <source>the Management ID of the animal is between </source>
        <translation>los ID administrativos del animal son desde </translation>
    </message>
    <message>
        <source> thru </source>
        <translation> hasta </translation>
    </message>
    <message>
        <source> inclusive</source>
        <translation> inclusive</translation>
    </message>
    <message>
        <source>the registry status of the animal is </source>
        <translation>el estádo de registro del animal es </translation>
    </message>
    <message>
        <source>the sex of the animal is </source>
        <translation>el sexo del animal es </translation>
    </message>
    <message>
        <source>the ancestor bull is </source>
        <translation>el toro ancestral </translation>
    </message>
    <message>
        <source>the ancestor dam is </source>
        <translation>la madre ancestral </translation>
    </message>
    <message>
        <source>With the options you have currently selected, this animal group will never have any animals.</source>
        <translation>Con las opciones que Ud.ha elegido al momento, éste grupo de animales nunca tendrá alguno.</translation>
    </message>
    <message>
        <source>A tag of type </source>
        <translation>Una etiqueta de tipo </translation>
    </message>
    <message>
        <source> will be assigned when </source>
        <translation> será asignada cuando </translation>
    </message>
    <message>
        <source>all of these conditions are met: </source>
        <translation>se cumplan todas éstas condiciones: </translation>
    </message>
</context>
<context>
    <name>TagOrdering</name>
    <message>
        <source>%1 application(s) - %2</source>
        <translation>%1 aplicacion(es) - %2</translation>
    </message>
    <message>
        <source>Customized tags being ordered: </source>
        <translation>Etiquetas personalizadas que están siendo ordenadas: </translation>
    </message>
    <message>
        <source>No custom tags ordered</source>
        <translation>No se ordenaron etiquétas personalizadas</translation>
    </message>
    <message>
        <source>%1 Custom Tag requests</source>
        <translation>%1 Etiquétas Personalizadas pedidas</translation>
    </message>
    <message>
        <source>[You have tag orders with missing information; ie. Sire Short Name, Barn Name, etc. With your current settings, you will submit %1 of these tag orders]</source>
        <translation>[Ud. tiene órdenes de etiquétas con información perdida, ej. Nombre Corto del Semental, Nombre de Estáblo, etc. Con sus seteos actuáles, Ud. enviará %1 de dichas órdenes de etiquétas]</translation>
    </message>
</context>
<context>
    <name>TagReports</name>
    <message>
        <source>GENERIC</source>
        <translation>GENERICO</translation>
    </message>
</context>
<context>
    <name>TagSeries</name>
    <message>
        <source>These Herd Mgmt.IDs. overlap with Series </source>
        <translation>Éstos IDs.Admin.Ganado se cruzan con la Serie </translation>
    </message>
    <message>
        <source>Reg/National IDs overlap with Series </source>
        <translation>IDs Reg/Nacional se cruzan con la Serie </translation>
    </message>
    <message>
        <source>ALERT: These fields NEED to have values greater than 0. Please Correct.</source>
        <translation>ALERTA: Estos campos NECESITAN tener valores mayores a 0. Favor Corregir.</translation>
    </message>
    <message>
        <source>Herd Mgmt. END Tag CANNOT be SMALLER than START Tag.</source>
        <translation>La Etiqueta FINAL de Adm.de Ganado NO PUEDE ser MENOR que la INICIAL.</translation>
    </message>
    <message>
        <source>Herd Mgmt. START Tag CANNOT be ZERO. Review.</source>
        <translation>La Etiqueta INICIAL de Adm.de Ganado NO PUEDE ser CERO. Revisar.</translation>
    </message>
    <message>
        <source>Herd Mgmt. START Tag CANNOT be GREATER than END Tag.</source>
        <translation>La Etiqueta INICIAL de Adm.de Ganado NO PUEDE ser MAYOR que la FINAL.</translation>
    </message>
    <message>
        <source>Reg/National START Number is NOT a valid National or RFID ID. Please Correct.</source>
        <translation>El Número INICIAL Reg/Nacional NO es un ID Nacional o Electrónico válido. Favor Corregir.</translation>
    </message>
    <message>
        <source>WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please Repeat...</source>
        <translation>¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está FUERA DE RANGO. Favor Repetir...</translation>
    </message>
</context>
<context>
    <name>TagTypes</name>
    <message>
        <source>Tag Type </source>
        <translation>Tipo Etiqueta </translation>
    </message>
    <message>
        <source>pending applications: %1</source>
        <translation>aplicaciones pendientes: %1</translation>
    </message>
    <message>
        <source>animal groups: %1</source>
        <translation>grupos de animales: %1</translation>
    </message>
    <message>
        <source>herd account profiles: %1</source>
        <translation>perfiles de cuenta de ganado: %1</translation>
    </message>
    <message>
        <source>This Tag Type is still named by pending applications, animal groups or profiles:</source>
        <translation>Este Tipo de Etiqueta todavía es usado por aplicaciones pendientes, grupos de animales o perfiles:</translation>
    </message>
    <message>
        <source>If you DELETE it, those records will name a missing tag type. Do you want to DELETE it?</source>
        <translation>Si lo BORRA, esos registros quedarán con un tipo de etiqueta inexistente. ¿Desea BORRARLO?</translation>
    </message>
    <message>
        <source>These Tag Types are still named by pending applications, animal groups or profiles:</source>
        <translation>Estos Tipos de Etiqueta todavía son usados por aplicaciones pendientes, grupos de animales o perfiles:</translation>
    </message>
    <message>
        <source>If you DELETE them, those records will name a missing tag type. Do you want to DELETE them?</source>
        <translation>Si los BORRA, esos registros quedarán con un tipo de etiqueta inexistente. ¿Desea BORRARLOS?</translation>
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
    <message>
        <source>... and %1 more error(s) (see the activity log).</source>
        <translation>... y %1 error(es) más (vea el registro de actividades).</translation>
    </message>
    <message>
        <source>Another computer is changing the same data; try again in a moment.</source>
        <translation>Otra computadora está modificando los mismos datos; intente de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>TarvoReport</name>
    <message>
        <source>Printed on </source>
        <translation>Impreso en </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Pag. </translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF.</source>
        <translation>El reporte no pudo guardarse como PDF.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Printed on: </source>
        <translation>Impreso en: </translation>
    </message>
</context>
<context>
    <name>TarvoUtils</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1: Could NOT be Deleted...</source>
        <translation>%1: NO pudo ser Borrado...</translation>
    </message>
    <message>
        <source>the disk is full. Free some space and try again.</source>
        <translation>el disco está lleno. Libere espacio e intente de nuevo.</translation>
    </message>
    <message>
        <source>permission denied: this folder or file may not be written. Choose another one.</source>
        <translation>permiso denegado: esta carpeta o archivo no puede escribirse. Elija otro.</translation>
    </message>
    <message>
        <source>the reason is not known.</source>
        <translation>la causa es desconocida.</translation>
    </message>
</context>
<context>
    <name>Transmission</name>
    <message>
        <source>WARNING: There is NO Internet Connection!. Please establish connection and Retry...</source>
        <translation>¡ADVERTENCIA: NO hay Conexión de Internet!. Por Favor establezca la conexión y Reintente...</translation>
    </message>
    <message>
        <source>The upload folder of the Corvanta FTP Site could not be read. Your Applications WERE NOT SUBMITTED!</source>
        <translation>No se pudo leer la carpeta de envíos del Sitio FTP de Corvanta. ¡Sus Aplicaciones NO FUERON ENVIADAS!</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>ERROR: The File you are trying to Submit ALREADY EXISTS! Please Review...</source>
        <translation>ERROR: ¡El Archivo que trata de enviar YA EXISTE! Por Favor Revise...</translation>
    </message>
    <message>
        <source>Your Applications WERE NOT SUBMITTED! Please, RESUBMIT them...</source>
        <translation>¡Sus Aplicaciones NO FUERON ENVIADAS! Por Favor RE-ENVIELAS...</translation>
    </message>
    <message>
        <source>Your MESSAGE WAS NOT SENT! Please, Contact CORVANTA...</source>
        <translation>¡Su MENSAJE NO FUÉ ENVIADO! Por Favor Contacte CORVANTA...</translation>
    </message>
    <message>
        <source>Enclosed File WAS NOT SENT! Please, Contact CORVANTA...</source>
        <translation>¡El Archivo Complementario NO FUÉ Enviado! Por Favor Contacte CORVANTA...</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived on the server.</source>
        <translation>%1 de %2 bytes llegaron al servidor.</translation>
    </message>
    <message>
        <source>Stopping the Transmission...</source>
        <translation>Deteniendo la Transmisión...</translation>
    </message>
    <message>
        <source>Esc stops the transmission.</source>
        <translation>Esc detiene la transmisión.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>, line </source>
        <translation>, línea </translation>
    </message>
    <message>
        <source>%1 ends inside a record (line %2 is missing).</source>
        <translation>%1 termina dentro de un registro (falta la línea %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number where a number is expected.</source>
        <translation>&quot;%1&quot; no es un número donde se espera un número.</translation>
    </message>
    <message>
        <source>The file %1 could not be read; nothing was changed.</source>
        <translation>No se pudo leer el archivo %1; no se cambió nada.</translation>
    </message>
    <message>
        <source>File %1 DOES NOT exists. Please Review...</source>
        <translation>Archivo %1 NO existe. Favor Revisar...</translation>
    </message>
    <message>
        <source>Attention: There are No TARVO2000 Files to Process. Please Review.</source>
        <translation>Atención: No hay Archivos de TARVO2000 para Procesar. Favor Revisar.</translation>
    </message>
    <message>
        <source>%1 gives the format version &quot;%2&quot;, which this program does not know (4 and 5 are known); nothing was changed.</source>
        <translation>%1 indica la versión de formato &quot;%2&quot;, que este programa no conoce (se conocen 4 y 5); no se cambió nada.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <source>Processing USER SIRES...</source>
        <translation>Procesando SEMENTALES DEL USUARIO...</translation>
    </message>
    <message>
        <source>Processing TAG TYPES...</source>
        <translation>Procesando TIPOS DE ETIQUETAS...</translation>
    </message>
    <message>
        <source>Processing HERD PROFILES...</source>
        <translation>Procesando PERFILES DE GANADO...</translation>
    </message>
    <message>
        <source>Processing PENDING APPLICATIONS...</source>
        <translation>Procesando APLICACIONES PENDIENTES...</translation>
    </message>
    <message>
        <source>Processing TAG SERIES...</source>
        <translation>Procesando SERIES DE ETIQUETAS...</translation>
    </message>
    <message>
        <source>Processing TAG ASSIGNMENT...</source>
        <translation>Procesando ETIQUETAS ASIGNADAS...</translation>
    </message>
    <message>
        <source>Upgrading User Sires...</source>
        <translation>Migrando Sementales del Usuario...</translation>
    </message>
    <message>
        <source>Upgrading Tag Types...</source>
        <translation>Migrando Tipos de Etiquetas...</translation>
    </message>
    <message>
        <source>Upgrading Herd Profiles...</source>
        <translation>Migrando Perfiles de Ganados...</translation>
    </message>
    <message>
        <source>Upgrading Pending Applications...</source>
        <translation>Migrando Aplicaciones Pendientes...</translation>
    </message>
    <message>
        <source>Upgrading Common Tag Series...</source>
        <translation>Migrando Series de Etiquetas Comunes...</translation>
    </message>
    <message>
        <source>Upgrading Common Tag Assignments...</source>
        <translation>Migrando Etiquetas Asignadas Comunes...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an account code the program can keep (%2, line %3).</source>
        <translation>&quot;%1&quot; no es un código de cuenta que el programa pueda guardar (%2, línea %3).</translation>
    </message>
    <message>
        <source>Application Number : %1 - its account (old key %2) was not taken over.</source>
        <translation>Número de Aplicación : %1 - su cuenta (clave anterior %2) no fue migrada.</translation>
    </message>
    <message>
        <source>The table %1 could not be emptied; nothing was changed.</source>
        <translation>No se pudo vaciar la tabla %1; no se cambió nada.</translation>
    </message>
    <message>
        <source>The upgrade could not be committed; nothing was changed.</source>
        <translation>No se pudo confirmar la migración; no se cambió nada.</translation>
    </message>
    <message>
        <source>VALUES CUT TO THE LENGTH OF THEIR COLUMNS</source>
        <translation>VALORES RECORTADOS AL LARGO DE SUS COLUMNAS</translation>
    </message>
    <message>
        <source>The report %1 could not be written.</source>
        <translation>No se pudo escribir el reporte %1.</translation>
    </message>
    <message>
        <source>: INVALID SIRE!</source>
        <translation>: ¡SEMENTAL INVÁLIDO!</translation>
    </message>
    <message>
        <source>: DUPLICATED!</source>
        <translation>: ¡DUPLICADO!</translation>
    </message>
    <message>
        <source>Application Number : %1 - Account Number : %2</source>
        <translation>Número de Aplicación : %1 - Número de Cuenta : %2</translation>
    </message>
    <message>
        <source>The database is not open; nothing was changed.</source>
        <translation>La base de datos no está abierta; no se cambió nada.</translation>
    </message>
    <message>
        <source>the file holds more records than its count says.</source>
        <translation>el archivo contiene más registros de los que indica su cantidad.</translation>
    </message>
    <message>
        <source>No line of %1 was accepted: the user sires were left as they were.</source>
        <translation>No se aceptó ninguna línea de %1: los sementales del usuario quedaron como estaban.</translation>
    </message>
</context>
</TS>
