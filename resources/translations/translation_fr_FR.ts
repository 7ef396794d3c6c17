<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VEXO VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME VEXO</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL VEXO</source>
        <translation>Vexo</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vexo Lumora Projektdatei</source>
        <translation>Fichier de projet Vexo Lumora</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Partagé : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Partagé : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Affichage lissé (bilinéaire)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d'ensemble de l'image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Grossissement de la loupe (touches fléchées)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe autour du curseur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du curseur</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5x</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6x</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7x</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9x</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10x</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_Vexo</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_Vexo</source>
        <translation>Agrandi</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner l'agrandissement ; rien n'est enregistré</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter l'agrandissement et l'enregistrer (Entrée)</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Afficher la position GPS sur la carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position de prise de vue de l'image maître dans une carte web du navigateur</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale : avant à gauche, après à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale : avant en haut, après en bas</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation diagonale du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation diagonale du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les côtés avant et après</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquage de luminance activé ou désactivé</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marque les luminances proches des seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminance inférieur et supérieur : faites glisser les repères, double-clic pour réinitialiser</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment toutes les zones ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la zone choisie : du losange au rectangle en passant par l'ellipse</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la zone choisie : doux à net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de l'effet dans la zone choisie</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les zones de cet effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une zone où l'effet agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une zone où l'effet est retiré</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la zone choisie (ajout ou retrait)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les zones</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Afficher seulement les repères</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher la zone choisie dans l'image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher toutes les zones dans l'image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisir la zone suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisir la zone précédente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer l'éditeur ; les zones sont déjà appliquées</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Garder les proportions de l'image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport personnel A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d'or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Rétablir la sélection par défaut du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Rapport d'aspect du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Rapport personnel : largeur</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Rapport personnel : hauteur</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Recadrer depuis le centre : les bords opposés suivent</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucun guide</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guides du nombre d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guides des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Inverser la spirale horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Inverser la spirale verticalement</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l'image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialiser recadrage, format et guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Prendre le recadrage et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer toutes les images de la série</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer sans recadrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Laisser la série inchangée</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Sous-titre dans l'image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Cadre assombri derrière le texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre cet aperçu dans le navigateur web.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur d’algorithmes</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Fenêtre de correction</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l’image finale</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir le résultat dans un éditeur externe</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l’image finale</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point d’annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurer le point d’annulation</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l’interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer la correction à gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer la correction à droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer la correction vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer la correction vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Correction précédente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Correction suivante</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections activées ou non</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouvelle correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Correction plus grande</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Correction plus petite</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Taille réelle (1:1)</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ouvrir le calque 1</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ouvrir le calque 2</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ouvrir le calque 3</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ouvrir le calque 4</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ouvrir le calque 5</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ouvrir le calque 6</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ouvrir le calque 7</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ouvrir le calque 8</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ouvrir le calque 9</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ouvrir le calque 10</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Prélever la couleur source</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Prélever la couleur cible</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Réinitialiser le calque</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide dans le navigateur</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série d'expositions</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer la sélection à gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer la sélection à droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer la sélection vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer la sélection vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Regrouper</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Affiche cette fenêtre à chaque démarrage du programme.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Rawformat Window...</source>
        <translation>Appareils pris en charge...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo...</source>
        <translation>Développement RAW Vexo...</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>SR Sekunden Abkürzung</source>
        <translation> s</translation>
    </message>
    <message>
        <source>SR Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Bildgröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Vexo Lumora Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Bienvenue dans Vexo&lt;/h2&gt;&lt;p&gt;Vexo agrandit et améliore vos photos. Vos fichiers originaux restent tels quels : chaque résultat est enregistré dans un nouveau fichier.&lt;/p&gt;&lt;h3&gt;Premiers pas&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Ouvrez une photo&lt;/b&gt; avec « CODE_MENU(loadImageAct) » ou déposez-la sur la fenêtre. Les fichiers RAW de l'appareil s'ouvrent aussi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Choisissez un rendu&lt;/b&gt; dans les préréglages à droite : un clic l'affiche dans l'aperçu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Affinez-le&lt;/b&gt; en mode expert : chaque groupe de réglages s'ouvre d'un clic sur son titre.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enregistrez le résultat&lt;/b&gt; avec « CODE_MENU(saveResultImageAct) » et choisissez le format de fichier.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Aussi&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Les projets gardent une photo avec tous ses réglages : « CODE_MENU(openProjectAct) » et « CODE_MENU(saveProjectAsAct) ».&lt;/li&gt;&lt;li&gt;Beaucoup de photos d'un coup : « CODE_MENU(batchProcessingAct) ».&lt;/li&gt;&lt;li&gt;Langue, dossiers et formats de fichier : « CODE_MENU(propertiesAct) ».&lt;/li&gt;&lt;li&gt;Tous les raccourcis clavier : « CODE_MENU(shortcutWindowAct) ».&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Décochez « Toujours afficher cette fenêtre » ci-dessous et cette fenêtre ne s'ouvrira plus au démarrage.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Page d'accueil&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Diese Funktion ist in dieser Version noch nicht verfügbar.</source>
        <translation>Cette fonction n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <translation>Aucun site web n'est défini pour cette édition.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Impossible de vérifier si une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Série d'expositions/fusion HDR</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images d&apos;offset</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Enregistrer à nouveau ?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Voulez-vous enregistrer le résultat de l&apos;empilement dans un autre format ?</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</source>
        <translation>Copier la carte de profondeur de la fusion de mise au point ?</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>Addon (*.luaddon)</source>
        <translation>Module complémentaire (*.luaddon)</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur le module complémentaire</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Lancer le module complémentaire</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>Un module complémentaire ne peut être lancé que si une image est chargée.</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Retirer le module complémentaire</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire retiré</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Remplacer l'image actuelle</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L'analyse a trouvé les problèmes suivants dans les images actives de la série d'expositions :</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern</source>
        <translation>Aucun problème n'a été trouvé dans les images actives.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image doit rester active.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de calcul</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données de l'image</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d'image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d'images</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez ne charger qu'un seul fichier.</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Enregistrer l'image composée</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été retiré.</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé.</translation>
    </message>
    <message>
        <source>Das Dateiformat wird nicht unterstützt.</source>
        <translation>Le format de fichier n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert.</source>
        <translation>La destination d'exportation du module externe n'est pas valide. L'image n'a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden.</source>
        <translation>Le programme ffmpeg est introuvable. La vidéo ne peut pas être convertie.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation>La vidéo n'a pas pu être convertie en séquence d'images.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht geöffnet werden.</source>
        <translation>L'imprimante n'a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>Le fichier ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden: keine Leseberechtigung.</source>
        <translation>Le fichier ne peut pas être lu : pas de droit de lecture.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette extension prendra effet au prochain démarrage du programme principal.</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n'est pas compatible avec</translation>
    </message>
    <message>
        <source>Ein Ordner kann nicht als Bild geöffnet werden.</source>
        <translation>Un dossier ne peut pas être ouvert comme une image.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Erfahren Sie mehr über die neue Version:</source>
        <translation>En savoir plus sur la nouvelle version :</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l'image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l'image résultat</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n'a été trouvé.</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n'a été trouvée.</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il ne reste que peu d'espace pour d'autres points d'annulation. Voulez-vous que les points d'annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>Aucun fichier n'a été écrit.</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Fehler beim Laden</source>
        <translation>Erreur lors du chargement</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Charger l'image empilée</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Le cadrage choisi est inférieur à la taille minimale. Le cadrage est ajusté.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Hier ansehen und informieren</source>
        <translation>En savoir plus ici</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>La version de votre programme est</translation>
    </message>
    <message>
        <source>Ihre Version:</source>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l'interface</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation>Mon image composée</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>Redémarrage nécessaire :</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Neue Version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour recadrer l'image.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de RAM disponible pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer en pleine qualité avant le transfert ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer en pleine qualité ?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d'écraser le projet</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers de projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Les fichiers de projet sont incomplets.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>La version du projet n'est pas compatible.</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>La série d'expositions créée doit-elle être ouverte dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il rétablir les valeurs par défaut de tous les réglages de calcul ?</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il rétablir les valeurs par défaut de tous les réglages de l'interface ?</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Avertissement de mémoire</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l'enregistrement.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir l'emplacement d'enregistrement</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Le traitement par lots calcule de nombreuses images ou séries d'expositions l'une après l'autre avec les mêmes réglages. Choisissez les dossiers source, les préréglages et la destination, puis lancez le traitement.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, veuillez fermer le programme et le redémarrer.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Format de fichier inconnu :</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace d'annulation</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Information de mise à jour</translation>
    </message>
    <message>
        <source>Vexo Hoher Speicherbedarf - fortfahren?</source>
        <translation>Vexo : besoin de mémoire élevé - continuer ?</translation>
    </message>
    <message>
        <source>Vexo-Lumora Projektdatei</source>
        <translation>Fichier de projet Vexo Lumora</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir la vidéo en séquence d'images</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Voulez-vous abandonner votre travail en cours ?</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment retirer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous charger l'image résultat empilée ?</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez un programme de la famille « lumora » auquel transmettre l'image.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n'a pas pu être créé</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden</source>
        <translation>Vexo Lumora : charger une image</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.</source>
        <translation>Transmet l'image actuelle au programme choisi de la famille « lumora ».</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d'essai</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Réglages de calcul</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur de données d'image...</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d'images</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l'image résultat dans un programme externe</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l'image résultat dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l'image résultat...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Très petite</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l'historique...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d'informations</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Lettre d'information</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet 8</source>
        <translation>Style 8</translation>
    </message>
    <message>
        <source>StyleSheet 9</source>
        <translation>Style 9</translation>
    </message>
    <message>
        <source>StyleSheet 10</source>
        <translation>Style 10</translation>
    </message>
    <message>
        <source>StyleSheet 11</source>
        <translation>Style 11</translation>
    </message>
    <message>
        <source>StyleSheet 12</source>
        <translation>Style 12</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style personnel</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/post-traitement</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer le point d'annulation</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point d'annulation</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation>Guide vidéo</translation>
    </message>
    <message>
        <source>Youtube Kanal</source>
        <translation>Chaîne YouTube</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden...</source>
        <translation>Vexo Lumora : charger une image...</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>À propos de ce programme...</translation>
    </message>
    <message>
        <source>Ihre Version: </source>
        <translation>Votre version : </translation>
    </message>
    <message>
        <source>Neue Version: </source>
        <translation>Nouvelle version : </translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en fichier .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en fichier .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en fichier .pfm 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en fichier .tif 32 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en fichier .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en fichier .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation>est enregistré en fichier .webp 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en fichier .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en fichier .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en fichier HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en fichier OpenEXR .exr.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Danksagungen</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Die Entwickler von Vexo</source>
        <translation>Les développeurs de Vexo</translation>
    </message>
    <message>
        <source>Dieses Programm verwendet:</source>
        <translation>Ce programme utilise :</translation>
    </message>
    <message>
        <source>Die Komponenten stehen unter diesen Lizenzen:</source>
        <translation>Les composants sont soumis à ces licences :</translation>
    </message>
    <message>
        <source>Bedienoberfläche, Bilder und Netzwerk</source>
        <translation>Interface, images et réseau</translation>
    </message>
    <message>
        <source>Lesen und Schreiben der Bilddateien</source>
        <translation>Lecture et écriture des fichiers image</translation>
    </message>
    <message>
        <source>RAW-Dateien der Kameras (über FreeImage)</source>
        <translation>Fichiers RAW des appareils photo (via FreeImage)</translation>
    </message>
    <message>
        <source>JPEG-Fotos</source>
        <translation>Photos JPEG</translation>
    </message>
    <message>
        <source>TIFF-Dateien und Texturen</source>
        <translation>Fichiers TIFF et textures</translation>
    </message>
    <message>
        <source>Komprimierte Projektdaten</source>
        <translation>Données de projet compressées</translation>
    </message>
    <message>
        <source>Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist</source>
        <translation>Calcul sur la carte graphique si un environnement OpenCL est installé</translation>
    </message>
    <message>
        <source>Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert</source>
        <translation>Conversion de vidéos, lancé comme programme séparé s'il est installé</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source> GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d'échantillonnage</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : la densité d'échantillonnage de niveau 5 ralentit nettement le calcul.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : la densité d'échantillonnage de niveau 6 rend le calcul très lent et demande beaucoup de mémoire.</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d'affichage</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d'exposition</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe du fichier :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe du fichier :</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Chemin de l'éditeur d'images externe auquel le résultat est transmis</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <comment>body</comment>
        <translation>Le programme auquel « Envoyer vers » transmet le résultat ; il ouvre le fichier que le programme écrit pour lui.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Remet tous les réglages de cette fenêtre aux valeurs d'un programme fraîchement installé ; ils ne s'appliquent qu'avec OK ou Appliquer.</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais (GB)</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Premier affichage de l'image :</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer le champ d'exportation</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d'exportation :</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatismes&lt;/b&gt;&lt;br/&gt;Choisissez ce que le programme fait de lui-même à l'ouverture d'images et de séries d'expositions, comme l'alignement ou la correction des images fantômes.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vexo</source>
        <translation>&lt;b&gt;Calcul&lt;/b&gt;&lt;br/&gt;Qualité, taux d'échantillonnage et lissage du calcul. Les niveaux élevés améliorent le résultat mais demandent plus de temps et de mémoire.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Compresser les fichiers de projet et d'annulation économise de l'espace disque et prend un peu de temps.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;Format de fichier&lt;/b&gt;&lt;br/&gt;Format, qualité, nom et destination des images enregistrées, ainsi que les éditeurs externes.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vexo</source>
        <translation>&lt;b&gt;Programme&lt;/b&gt;&lt;br/&gt;Langue, apparence, affichage de la progression et stockage des annulations du programme.</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Infobulles&lt;/b&gt;&lt;br/&gt;Les indications affichées sur les commandes peuvent être activées ou désactivées ici.</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>TVHD</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Masque : normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>Masque : VR</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Mégapixels</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La modification prendra effet après le redémarrage du programme.</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>MonExport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir le chemin</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue où vous choisissez le dossier.</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation>Importer les réglages de chemin</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation>Enregistrer les réglages de chemin</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l'aperçu</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue où vous choisissez le fichier du programme.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>TVSD</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Si le fichier existe déjà, un numéro d'ordre est ajouté</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <comment>body</comment>
        <translation>Montre à quoi ressemble le nom d'un fichier exporté ; si le fichier existe déjà, un numéro est ajouté au lieu de l'écraser.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/post-traitement</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d'échantillonnage du calcul : les niveaux élevés sont plus précis et plus lents</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Un éditeur externe désignait ce programme lui-même ; l'entrée a été supprimée.</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Les niveaux de qualité élevés allongent nettement le calcul.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d'image à virgule flottante.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>niveaux d'annulation maximum</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimal</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d'expositions</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Protection de zones et masques</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d'images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d'images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d'images ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d'images LR4</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur de données d'image / traitement par lots</translation>
    </message>
    <message>
        <source>Bildnummer und FPS anzeigen</source>
        <translation>Afficher le numéro d'image et les IPS</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation des images à l'importation</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <comment>body</comment>
        <translation>Ferme la fenêtre et abandonne toutes les modifications pas encore appliquées.</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <comment>body</comment>
        <translation>Applique les réglages modifiés, les garde pour les prochains démarrages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <comment>body</comment>
        <translation>Applique les réglages modifiés et les garde ; la fenêtre reste ouverte.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d'origine</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l'aperçu</translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Barre d'état</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l'affichage de l'image</translation>
    </message>
    <message>
        <source>Haeufig</source>
        <translation>Souvent</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les dialogues d'information</translation>
    </message>
    <message>
        <source>Interface Updates</source>
        <translation>Mises à jour de l'interface</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de la luminance</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer/désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Fait tourner les calculs pris en charge sur la carte graphique ou un autre appareil OpenCL ; désactivé, seul le processeur calcule.</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier affiché en premier par le dialogue des préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier affiché en premier par le dialogue des projets</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier où les images résultat sont enregistrées en premier</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <comment>body</comment>
        <translation>Le dossier que la boîte d'enregistrement d'un résultat affiche en premier.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier affiché en premier par le dialogue des séries d'expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier affiché en premier par le dialogue des images individuelles</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <comment>body</comment>
        <translation>Le dossier que la boîte de chargement d'une image seule affiche en premier.</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation>Exporter les chemins</translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation>Importer les chemins</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Automatismes du post-traitement</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte avant le nom de fichier</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <comment>body</comment>
        <translation>Ce texte est placé avant le nom du fichier original à l'exportation.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après une demi-seconde</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>RAW Profile Never Save beim Schließen</source>
        <translation>Ne jamais enregistrer le profil RAW à la fermeture</translation>
    </message>
    <message>
        <source>RefreshRate FocusPeaking</source>
        <translation>Mise en évidence de la netteté</translation>
    </message>
    <message>
        <source>RefreshRate MainImage</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <source>RefreshRate PSFFunction</source>
        <translation>Fonction de netteté</translation>
    </message>
    <message>
        <source>RefreshRate ProgressBar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Selten</source>
        <translation>Rarement</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours poser les questions de sécurité</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats d'enregistrement</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Chemins par défaut</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation>Afficher ou masquer la barre d'état</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <comment>body</comment>
        <translation>Affiche sous l'image une ligne avec la position et les valeurs de couleur du pixel sous la souris.</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation>Afficher la barre d'état</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte après le nom de fichier</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <comment>body</comment>
        <translation>Ce texte est placé après le nom du fichier original à l'exportation.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options du mappage tonal</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Affiche une explication comme celle-ci quand la souris s'arrête sur une commande.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Aperçu en pixels d'origine</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFPS CheckBox</source>
        <translation>Afficher le numéro et la cadence d'image pendant la lecture</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFocusPeakingBox</source>
        <translation>Mettre à jour la mise en évidence de la netteté pendant le glissement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeMainImageBox</source>
        <translation>Mettre à jour l'image principale pendant le glissement</translation>
    </message>
    <message>
        <source>Tooltip ActualizePSFDisplayBox</source>
        <translation>Mettre à jour la fonction de netteté pendant le glissement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeProgressBarBox</source>
        <translation>Mettre à jour la barre de progression pendant le glissement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate1 Echtzeit</source>
        <translation>Mettre à jour à chaque mouvement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate2 Haeufig</source>
        <translation>Mettre à jour souvent</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate3 Schnell</source>
        <translation>Mettre à jour rapidement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate4 Performance</source>
        <translation>Mettre à jour rarement, pour ménager la puissance de calcul</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Ajouter automatiquement l'extension de fichier manquante</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <comment>body</comment>
        <translation>Quand vous saisissez un nom sans extension à l'enregistrement, ajoute l'extension du type de fichier choisi.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Ce qui est affiché en premier après l'ouverture</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Créer un point d'annulation avant le module couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Créer un point d'annulation avant le pinceau HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Créer un point d'annulation avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Créer un point d'annulation avant la retouche sélective</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Créer un point d'annulation avant la correction des taches du capteur</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Ouvrir le navigateur de données d'image dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <comment>body</comment>
        <translation>Le navigateur de données d'image s'ouvre dans le dossier que vous y avez utilisé en dernier.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Inclure les sous-dossiers par défaut</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <comment>body</comment>
        <translation>À l'ouverture, le traitement par lots cherche aussi des images dans les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Afficher la préparation des images à l'importation</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <comment>body</comment>
        <translation>Au chargement des images, affiche d'abord la fenêtre de préparation, où vous réglez le développement des fichiers RAW.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression des fichiers PNG</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <comment>body</comment>
        <translation>Force de compression des fichiers PNG : plus forte donne des fichiers plus petits et enregistre plus lentement ; la qualité de l'image reste la même.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression des fichiers TIFF</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <comment>body</comment>
        <translation>Méthode de compression des fichiers TIFF, ou aucune ; toutes conservent l'image sans perte.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Appliquer le gamma HDR dans l'affichage de l'image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma des images HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l'aperçu pendant la retouche</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Continuer d'afficher les fenêtres d'information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <comment>body</comment>
        <translation>Réaffiche les fenêtres d'information même là où vous avez choisi de ne plus les voir.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Enregistrer les fichiers JPEG avec un codage optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <comment>body</comment>
        <translation>Enregistre les fichiers JPEG avec un codage optimisé : des fichiers un peu plus petits à qualité égale.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistrer les fichiers JPEG en mode progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <comment>body</comment>
        <translation>Enregistre les fichiers JPEG pour qu'au chargement sur le web ils apparaissent d'abord grossiers puis de plus en plus fins.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Utiliser tous les cœurs du processeur pour la compression</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <comment>body</comment>
        <translation>Compresse les fichiers enregistrés avec tous les cœurs du processeur à la fois ; l'enregistrement est plus rapide, les autres programmes ralentissent pendant ce temps.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Intensité du mappage tonal spatial</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <translation>Ne pas enregistrer le profil RAW à la fermeture</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <comment>body</comment>
        <translation>À la fermeture du développement RAW, le profil RAW modifié n'est ni enregistré ni demandé.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Petit aperçu pour une retouche rapide</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demander avant les étapes lourdes de conséquences</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <comment>body</comment>
        <translation>Demande confirmation avant qu'une étape n'abandonne ou n'écrase quelque chose, par exemple des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Afficher la chronologie vidéo réduite</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistrer les niveaux d'annulation avec le projet</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Espace disque libre qui doit rester pour les données d'annulation</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>Enregistrer les fichiers WebP sans perte</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <comment>body</comment>
        <translation>Enregistre les fichiers WebP sans perte de qualité au lieu d'une compression avec perte ; les fichiers sont plus gros.</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Réinitialiser les réglages vidéo à chaque nouvelle vidéo</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés à côté de l'original</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <comment>body</comment>
        <translation>Les fichiers exportés vont dans le dossier du fichier original au lieu du dossier des résultats.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité des fichiers JPEG</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Enregistrer les chemins et les programmes externes dans un fichier</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <comment>body</comment>
        <translation>Enregistre les dossiers et programmes externes de cette fenêtre dans un fichier, par exemple pour un autre ordinateur.</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Charger les chemins et les programmes externes depuis un fichier</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <comment>body</comment>
        <translation>Lit les dossiers et les programmes externes d'un fichier enregistré auparavant et les inscrit dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Mode de masque du calcul</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <comment>body</comment>
        <translation>Normal calcule les masques des filtres géométriques avec toutes les étapes d'affinage ; VR en omet deux et calcule plus vite.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistrer les fichiers PNG entrelacés</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <comment>body</comment>
        <translation>Enregistre les fichiers PNG entrelacés, pour qu'ils se précisent par étapes au chargement sur le web ; les fichiers sont un peu plus gros.</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>Qualité des fichiers WebP</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d'annulation dans les projets</translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation>WebP sans perte</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Chronologie réduite</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Réinitialiser les réglages vidéo avec une nouvelle vidéo</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut de Virtual Detail</translation>
    </message>
    <message>
        <source>Webp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter automatiquement l'extension de fichier</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>points d'annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d'annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d'annulation automatique avant le pinceau HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d'annulation automatique avant la retouche sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d'annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d'annulation automatique avant la correction des taches du capteur</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>quelconque</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir le navigateur de données d'image dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>activer « inclure les sous-dossiers » dans le navigateur de données d'image / traitement par lots</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Type de lissage</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part de bleu de la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Image en couleur avant la conversion</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part de vert de la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Image en gris après la conversion</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pondération prédéfinie des canaux de couleur</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part de rouge de la luminance</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Aperçu de l'optimisation</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Intensité de l'optimisation</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Aperçu de la qualité de calcul</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme de la superquadrique</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des images enregistrées</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <comment>body</comment>
        <translation>Le format de fichier dans lequel le programme écrit le résultat quand vous l'envoyez à un autre programme.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Cette entrée ne peut pas être renommée</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <comment>body</comment>
        <translation>Cette entrée est prédéfinie ; son nom dans le menu « Envoyer vers » ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer le programme externe</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <comment>body</comment>
        <translation>Donne au programme externe le nom sous lequel il figure dans le menu « Envoyer vers ».</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la barre de progression apparaît</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <comment>body</comment>
        <translation>Si la fenêtre de progression apparaît jamais, toujours ou seulement après une courte attente pendant un calcul.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Réinitialiser Virtual Detail à chaque nouvelle image</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <comment>body</comment>
        <translation>Remet Virtual Detail à ses valeurs de départ à chaque nouvelle image chargée, au lieu de garder les derniers réglages.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d'annulation</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Qualitaet</source>
        <translation>Qualité</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fotos vergrößern und verbessern</source>
        <translation>Agrandir et améliorer des photos</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d’essai</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>La taille du texte du rapport.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Termine le banc d’essai et ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Banc d’essai</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d'expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d'expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d'expositions pivotée à droite</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d'expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d'essai ouvert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur de données d'image ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations Exif ouvertes</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Données d'image d'entrée recadrées</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultat enregistrées</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Module couleur ouvert</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Page d'accueil visitée</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et taches du capteur ouverte</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur de l'historique ouvert</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés par le module externe</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget vexo</source>
        <translation>&lt;H3&gt;Algorithmes HDR&lt;/H3&gt;&lt;p&gt;Choisissez ici comment la série d'expositions devient une image : préréglages HDR avec l'opérateur de fusion et ses paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Taille du dégradé</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Seuil du dégradé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode plein format seulement</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est conseillé d'optimiser la dynamique HDR en mode aperçu. L'activer pendant l'optimisation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Effacer vraiment les poids actuels et activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Effacer vraiment les poids actuels et désactiver la correction des images fantômes ?</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Sommes HDR</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>bitmaps de seuil locales</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Partie inférieure (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Partie inférieure (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Partie inférieure (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Partie supérieure (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Partie supérieure (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Partie supérieure (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Partie gauche (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Partie gauche (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Partie gauche (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Partie droite (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Partie droite (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Partie droite (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Centre (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Centre (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Centre (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Bords (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Bords (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Bords (léger)</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>AI01 net</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>AI01 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>AI01 doux</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>AI01 très doux</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>AI02 net</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>AI02 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>AI02 doux</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>AI02 très doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM doux</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Un préréglage HDR choisit l'opérateur de fusion et ses paramètres en une étape.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage de l'opérateur choisi.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>La méthode de fusion HDR.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>HDR 32 bits (fusion discrète)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Ultra HDR 64 bits (fusion intégrale)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>La métrique de la fusion intégrale selon le sujet.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion discrète ou intégrale.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Sommes HDR multiples.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Somme HDR x3</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Somme HDR x5</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Somme HDR x7</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Fusion HDR très nette</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Correction automatique des images fantômes des sujets en mouvement.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Bitmaps de seuil locales pour la correction.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de sujet pour les bitmaps de seuil locales.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les bords gauche et droit se rejoignent (panorama 360°).</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Réinitialiser le dégradé</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Où la correction agit dans l'image.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Aperçu du dégradé : clair là où la correction agit pleinement.</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Taille du dégradé.</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Limite inférieure du dégradé.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur comme image</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la dynamique HDR</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Optimiser la dynamique pour un contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Régler la dynamique de façon optimale</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compresser fortement la dynamique</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe de la compression de la dynamique</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de l'image HDR</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et transmettre à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et transmettre à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et transmettre à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quitter sans transmettre</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Milieu vertical</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Milieu horizontal</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la fusion</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Ajustement contre les halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduction du bruit de l'image HDR</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Nuit ou jour</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lissage des poids</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Moyenne pondérée des expositions</translation>
    </message>
    <message>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panorama</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Visite automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse de panorama</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de correction</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Paramètres du tampon</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Très grande portée</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Échange de données</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Mes corrections</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Enregistrer les corrections</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Charger les corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Remplacer vraiment les corrections existantes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment toutes les corrections ?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Le fichier n'a pas pu être écrit :</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche la carte des détails, où poussières et taches ressortent</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la carte des détails</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Affiche l'image avec ou sans les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les cercles source de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualité et portée de la recherche automatique de la source</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Cliquez dans l'image pour placer une nouvelle correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau les sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Recherche à nouveau la source de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Enregistre les corrections dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Charge des corrections depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Reprend les corrections et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Vérification de la netteté de la séquence</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>Masquage IA du ciel</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>Création de la carte de profondeur IA</translation>
    </message>
    <message>
        <source>KI Maskierung erzeugen</source>
        <translation>Création du masque IA</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d'expositions</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l'image</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l'impression</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Retrait des images non significatives...</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Test de signification</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Calcul de la super-résolution</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des annulations</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d'annulation</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l'historique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Conversion de la vidéo en séquence d'images</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Module couleur</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre de la plage de teintes que le calque sélectionne</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre de la plage de saturation que le calque sélectionne</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation des couleurs sélectionnées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Les couleurs plus sombres sont moins sélectionnées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité des couleurs sélectionnées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur de la sélection</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Coller le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages de couleur de ce calque ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Copier la couleur source vers la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvrir ou fermer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Activer ou désactiver le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l'image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la couleur cible sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Coller le calque copié</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Afficher le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistrer le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Faire glisser la sélection sur l'anneau de couleurs</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Afficher ou masquer les curseurs de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Transition douce au bord de la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Utiliser la couleur source comme couleur cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation dans la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité dans la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialiser les couleurs du calque</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ajouter un calque de couleur (10 au plus)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Enregistrer tous les calques dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Charger des calques depuis un fichier</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Remplacer les calques existants ?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Vue d'ensemble</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Cliquer ou faire glisser pour déplacer la partie visible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Afficher l'image en taille réelle</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Agrandissement de la vue</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogramme du résultat</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur (RVB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur (TSL)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Réglages de la vue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculer le résultat pendant le glissement sur l'anneau</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Couleur du masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Afficher en blanc plutôt qu'en noir les zones non prélevables</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Fermer le module couleur et garder le résultat</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>RAW Title</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>RAW Adjust Window </source>
        <translation>Fenêtre de développement RAW</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <translation>Développe les images de la série chargée avec des profils, des préréglages et des réglages.</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <comment>body</comment>
        <translation>Cette section apparaît quand une série RAW est chargée ; le développement agit avant le post-traitement.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <translation>Ouvre le développement RAW de la série chargée.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <comment>body</comment>
        <translation>Dans la fenêtre RAW, vous réglez la balance des blancs, l'exposition, les tons et les détails des images RAW chargées.</translation>
    </message>
    <message>
        <source>ColorModule </source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule </source>
        <translation>Ouvrir le module couleur : modifier des couleurs choisies de l'image</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Déplacer des couleurs choisies avec des calques de couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Activer ou désactiver le module couleur</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT 3D</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Table de couleurs (.cube) appliquée au résultat</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Retirer la LUT et réinitialiser ses réglages</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Activer ou désactiver la LUT</translation>
    </message>
    <message>
        <source>LUT Load From File</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Load From File</source>
        <translation>Charger une LUT depuis un fichier .cube</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Base de LUT</translation>
    </message>
    <message>
        <source>tooltip LUT ComboBox</source>
        <translation>Choisir une LUT du dossier de la base</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Enregistrer la LUT avec ses réglages dans la base</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Supprimer la LUT choisie de la base</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Choisir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>aucune LUT choisie</translation>
    </message>
    <message>
        <source>LUT intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip LUT intensity Slider</source>
        <translation>Force de la LUT</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>LUT message name not usable</source>
        <translation>Ce nom n'est pas possible : il ne doit pas être vide ni contenir / ou \.</translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation>La LUT n'a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Supprimer la LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Voulez-vous supprimer la LUT choisie ?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Choisir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Dossier défini</translation>
    </message>
    <message>
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.</source>
        <translation>Le dossier de la base est défini. Il contient %1 fichiers LUT (.cube).</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT non chargeable</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Ce fichier LUT ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Taille trouvée : %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Tailles permises : 2 à %1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> 10-fache Fläche</source>
        <translation> 10 x la surface</translation>
    </message>
    <message>
        <source> 10-fache Kantenlänge</source>
        <translation> 10 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 1200 Dpi</source>
        <translation> 1200 ppp</translation>
    </message>
    <message>
        <source> 144 Dpi</source>
        <translation> 144 ppp</translation>
    </message>
    <message>
        <source> 15-fache Kantenlänge</source>
        <translation> 15 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 2-fache Fläche</source>
        <translation> 2 x la surface</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 20-fache Fläche</source>
        <translation> 20 x la surface</translation>
    </message>
    <message>
        <source> 20-fache Kantenlänge</source>
        <translation> 20 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 3-fache Fläche</source>
        <translation> 3 x la surface</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 300 Dpi</source>
        <translation> 300 ppp</translation>
    </message>
    <message>
        <source> 4-fache Fläche</source>
        <translation> 4 x la surface</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 5-fache Fläche</source>
        <translation> 5 x la surface</translation>
    </message>
    <message>
        <source> 5-fache Kantenlänge</source>
        <translation> 5 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 50-fache Fläche</source>
        <translation> 50 x la surface</translation>
    </message>
    <message>
        <source> 6-fache Kantenlänge</source>
        <translation> 6 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 600 Dpi</source>
        <translation> 600 ppp</translation>
    </message>
    <message>
        <source> 7-fache Kantenlänge</source>
        <translation> 7 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 72 Dpi</source>
        <translation> 72 ppp</translation>
    </message>
    <message>
        <source> 8-fache Kantenlänge</source>
        <translation> 8 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 9-fache Kantenlänge</source>
        <translation> 9 x la longueur des côtés</translation>
    </message>
    <message>
        <source> 96 Dpi</source>
        <translation> 96 ppp</translation>
    </message>
    <message>
        <source> DVD</source>
        <translation> DVD</translation>
    </message>
    <message>
        <source> Full HD (1080p)</source>
        <translation> Full HD (1080p)</translation>
    </message>
    <message>
        <source> HDTV (720p)</source>
        <translation> TVHD (720p)</translation>
    </message>
    <message>
        <source> UDHV-2</source>
        <translation> UDHV-2</translation>
    </message>
    <message>
        <source> UDHV-2a</source>
        <translation> UDHV-2a</translation>
    </message>
    <message>
        <source> UHDV-1</source>
        <translation> UHDV-1</translation>
    </message>
    <message>
        <source> WQHD (1440p)</source>
        <translation> WQHD (1440p)</translation>
    </message>
    <message>
        <source> Web large</source>
        <translation> Web grand</translation>
    </message>
    <message>
        <source> Web medium</source>
        <translation> Web moyen</translation>
    </message>
    <message>
        <source> Web small</source>
        <translation> Web petit</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Ajouter la différence</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Tons moyens/hautes lumières dominants</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition négative</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réfléchir</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Ombres/tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières vives</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SR Qualitylevel 4</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>SR Qualitylevel 5</source>
        <translation>Très bonne</translation>
    </message>
    <message>
        <source>SR Qualitylevel 6</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>SR Qualitylevel 7</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>SR Qualitylevel 8</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>SR Qualitylevel 9</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SRga2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>SRga 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRga 8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>SRga 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRga 32x</source>
        <translation>32x</translation>
    </message>
    <message>
        <source>SRga 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRga 128x</source>
        <translation>128x</translation>
    </message>
    <message>
        <source>SRga 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>SRss 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRss 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRss 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRss 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>SRss 1024x</source>
        <translation>1024x</translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>SR Mat_Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>SR Mat_Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Mat_Flower</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Flower</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>SR Mat_Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>SR Mat_Mountain</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Mountain</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>SR Mat_Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR Mat_Technik</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Technik</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>SR Mat_Tiere</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Tiere</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architecture - Faible</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architecture - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architecture - Fort</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architecture - surtout du béton</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architecture - surtout du bois</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Documents - Faible</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Documents - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Documents - Fort</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Documents - document ancien</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Documents - papier jauni</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Paysage - Montagnes</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Paysage - Fleurs</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Paysage - Faible</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Paysage - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Paysage - Fort</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Paysage - Tropical</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - Faible</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - Animaux domestiques</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - Fort</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - Animaux sauvages</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technologie - Faible</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technologie - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technologie - Fort</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SR fotopreset Dokumentenscan</source>
        <translation>Document numérisé</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Très net</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Porträt</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>SR fotopreset Software Screenshot</source>
        <translation>Capture d'écran de logiciel</translation>
    </message>
    <message>
        <source>SR fotopreset altes Dokument</source>
        <translation>Document ancien</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Légers artefacts JPEG</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Légers artefacts JPEG - netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Artefacts JPEG moyens</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Artefacts JPEG moyens - netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Forts artefacts JPEG</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Forts artefacts JPEG - netteté élevée</translation>
    </message>
    <message>
        <source>SR fotopreset weiches Porträt</source>
        <translation>Portrait doux</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>Haute définition</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Bords nets</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>Protéger au minimum 25 % des zones lisses</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>Protéger au minimum 50 % des zones lisses</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>Protéger au minimum 75 % des zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Protéger intensément le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Protéger légèrement le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Protéger le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Protéger légèrement les détails</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Protéger les détails</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Protéger fortement les détails</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Protéger intensément les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Protéger légèrement les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Protéger les couleurs</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et les détails</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Protéger les zones lisses et les détails</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Protéger fortement les zones lisses et les détails</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Protéger les zones lisses et les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Protéger fortement les zones lisses et les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Protéger les zones lisses et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Protéger fortement les zones lisses et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Protéger les zones lisses et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Protéger fortement les zones lisses et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Protéger les zones lisses et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Protéger fortement les zones lisses et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Protéger les zones lisses et les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Protéger fortement les zones lisses et les bords</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Protéger les zones lisses et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Protéger fortement les zones lisses et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Protéger légèrement les zones lisses et le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Protéger les zones lisses et le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Protéger fortement les zones lisses et le centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Protéger intensément les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Protéger légèrement les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Protéger au minimum les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Protéger les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Protéger fortement les zones lisses</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Protéger intensément les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Protéger légèrement les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Protéger les tons gris</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Protéger légèrement les tons chair et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Protéger les tons chair et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Protéger fortement les tons chair et le bleu du ciel</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Protéger légèrement les tons chair et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Protéger les tons chair et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Protéger fortement les tons chair et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement les tons chair et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Protéger les tons chair et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Protéger fortement les tons chair et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les tons chair et les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Protéger les tons chair et les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Protéger fortement les tons chair et les bords</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Protéger légèrement les tons chair et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Protéger les tons chair et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Protéger fortement les tons chair et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Protéger légèrement les tons chair et le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Protéger les tons chair et le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Protéger fortement les tons chair et le centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Protéger intensément les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Protéger légèrement les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Protéger les tons chair</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Protéger légèrement le bleu du ciel et les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Protéger le bleu du ciel et les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Protéger fortement le bleu du ciel et les détails</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Protéger légèrement le bleu du ciel et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Protéger le bleu du ciel et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Protéger fortement le bleu du ciel et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Protéger légèrement le bleu du ciel et le haut</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Protéger le bleu du ciel et le haut</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Protéger fortement le bleu du ciel et le haut</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement le bleu du ciel et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Protéger le bleu du ciel et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Protéger fortement le bleu du ciel et le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Protéger légèrement le bleu du ciel et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Protéger le bleu du ciel et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Protéger fortement le bleu du ciel et les ombres</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Autoriser les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Protéger le bord gauche</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Protéger les tons moyens</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Autoriser les tons moyens</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>Aucune protection</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Protéger le bord supérieur</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Protéger intensément le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Protéger légèrement le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Protéger le vert végétal</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Protéger intensément les bords</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Protéger légèrement les bords</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Protéger les bords</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ intensiv schützen</source>
        <translation>Protéger intensément les bords (carré)</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ leicht schützen</source>
        <translation>Protéger légèrement les bords (carré)</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ schützen</source>
        <translation>Protéger les bords (carré)</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Protéger le bord droit</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Protéger les ombres et les hautes lumières</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Autoriser les ombres</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Protéger les reflets</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Autoriser les reflets</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Protéger les ombres profondes</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Autoriser les ombres profondes</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Protéger intensément le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Protéger légèrement le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Protéger le bord inférieur</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Protéger intensément le centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Protéger légèrement le centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Protéger le centre</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ intensiv schützen</source>
        <translation>Protéger intensément le centre (carré)</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ leicht schützen</source>
        <translation>Protéger légèrement le centre (carré)</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ schützen</source>
        <translation>Protéger le centre (carré)</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>N'autoriser que les tons chair</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>N'autoriser que le ciel bleu</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>N'autoriser que le vert végétal</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <translation>Réduire à 50 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur la moitié de la largeur et de la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <translation>Agrandir à 200 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur le double de la largeur et de la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <translation>Agrandir à 300 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur le triple de la largeur et de la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <translation>Agrandir à 400 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur quatre fois la largeur et la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <translation>Agrandir à 600 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur six fois la largeur et la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <translation>Agrandir à 800 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <comment>body</comment>
        <translation>Règle la taille cible sur huit fois la largeur et la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 5Bit Button</source>
        <translation>Cache des motifs à 5 bits par entrée</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Cache des motifs à 6 bits par entrée</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Cache des motifs à 7 bits par entrée</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Précision du cache des motifs : 1,00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Précision du cache des motifs : 1,25</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Précision du cache des motifs : 1,50</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Précision du cache des motifs : 2,00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Précision du cache des motifs : 3,00</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage 1 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage 2 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage 3 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage 4 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage 5 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage 6 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage 7 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage 8 : couleur et intensité de cette plage tonale</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre de couleur bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre de couleur cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre de couleur jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre de couleur vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre de couleur orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre de couleur rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre de couleur violet</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Filtre de couleur blanc</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Intensité du renforcement des détails dans les tons bleus</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Intensité du renforcement des détails dans les tons cyan</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Intensité du renforcement des détails dans les tons verts</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Intensité du renforcement des détails dans les tons gris</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Intensité du renforcement des détails dans les tons violets</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Intensité du renforcement des détails dans les tons rouges</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Intensité du renforcement des détails dans les tons jaunes</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Type de structure : vieille ville</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Type de structure : fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Type de structure : couleur</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Type de structure : toutes les structures</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Type de structure : luminosité</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Type de structure : paysage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Type de structure : montagnes enneigées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Type de structure : netteté</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Type de structure : plage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Type de structure : forêt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Type de structure : désert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Type de structure : aucun renforcement</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Type de structure : aucun type</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation>Filtres IA</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Alle Trainingsbilder aus dem Speicher entfernen?</source>
        <translation>Retirer toutes les images d'apprentissage de la mémoire ?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Das Trainingsbild kann nicht gelesen werden.</source>
        <translation>L'image d'apprentissage ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>Die maximale Anzahl Trainingsbilder ist erreicht.</source>
        <translation>Le nombre maximal d'images d'apprentissage est atteint.</translation>
    </message>
    <message>
        <source>Dieser Filter ist nicht verfügbar; seine Werte bleiben unverändert.</source>
        <translation>Ce filtre n'est pas disponible ; ses valeurs restent inchangées.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Gamma-Aliasing Stufe</source>
        <translation>Niveau d'aliasing gamma</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vexo VERSION_PRO</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Korrekturfenster </source>
        <translation>Fenêtre de correction</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Layer Effekt:</source>
        <translation>Effet de calque :</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Ambiance lumineuse</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Maximale Bildanzahl erreicht</source>
        <translation>Nombre maximal d'images atteint</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel n'est possible qu'en mode aperçu.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Minimale Bildgröße</source>
        <translation>Taille d'image minimale</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d'optimisation</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Panorama Filter</source>
        <translation>Filtres panorama</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>SR Assist Foto Text SelectZoom</source>
        <translation>Choisissez l'agrandissement</translation>
    </message>
    <message>
        <source>SR Assist Ram Text GREEN</source>
        <translation>Mémoire suffisante</translation>
    </message>
    <message>
        <source>SR Assist Time Text Green</source>
        <translation>Temps de calcul court</translation>
    </message>
    <message>
        <source>SR Bildzuschnitt</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>SR CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Réglages de qualité avancés</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Normalisation des couleurs</translation>
    </message>
    <message>
        <source>SR Formate</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>SR Masked Grain</source>
        <translation>Grain masqué</translation>
    </message>
    <message>
        <source>SR Materialien</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>SR ModeColor</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>SR ModeMono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>SR Moduseinstellungen</source>
        <translation>Réglages du mode</translation>
    </message>
    <message>
        <source>SR PatchCache</source>
        <translation>Cache des motifs</translation>
    </message>
    <message>
        <source>SR PatchCache: aktiv</source>
        <translation>Cache des motifs : actif</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Cache des motifs : inactif</translation>
    </message>
    <message>
        <source>SR Photographic settings</source>
        <translation>Réglages photographiques</translation>
    </message>
    <message>
        <source>SR Pica</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Super Resolution speichern</source>
        <translation>Enregistrer la super-résolution</translation>
    </message>
    <message>
        <source>SR Trainingsbild Einladen</source>
        <translation>Charger une image d'apprentissage</translation>
    </message>
    <message>
        <source>SR Trainingsbilder</source>
        <translation>Images d'apprentissage</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>SR Zoll</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung</source>
        <translation>Préréglage de zoom</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Surrégime de la netteté</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Faut-il coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Faut-il retirer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Faut-il retirer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Résolution du suréchantillonnage</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Réinitialiser les virages</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer les types de film dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Type de film dont l'image prend les couleurs et le grain</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Type de film suivant</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Type de film précédent</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Réinitialiser le type de film</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner dans l'image la zone sur laquelle l'effet agit</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les géométries de cet effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les géométries de cet effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les géométries copiées</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Intensité de l'effet de calque</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <comment>body</comment>
        <translation>À 0 l'image reste inchangée, à 1 le filtre agit pleinement ; les valeurs intermédiaires le mélangent à l'image.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Comparer les modes de calque dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <comment>body</comment>
        <translation>Calcule le filtre dans chaque mode de calque et montre les résultats côte à côte ; un clic sur l'un en reprend le mode de calque.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Réinitialiser l'optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer les variantes d'optimisation dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher ou masquer le rayon dans l'image</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Préréglages de la qualité avancée</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>Intensité de la suppression des artefacts de compression</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <translation>Proposer un zoom pour les photos</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <comment>body</comment>
        <translation>Tant qu'il est enfoncé, affiche un conseil pour agrandir cette photo : jusqu'où elle peut raisonnablement être agrandie.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <translation>Mémoire nécessaire à l'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <comment>body</comment>
        <translation>Tant qu'il est enfoncé, affiche la quantité de mémoire dont l'agrandissement a besoin avec les réglages choisis.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <translation>Temps de calcul prévu de l'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <comment>body</comment>
        <translation>Tant qu'il est enfoncé, affiche la durée prévue de l'agrandissement avec les réglages choisis.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Luminosité de l'image agrandie</translation>
    </message>
    <message>
        <source>Tooltip SR CM Height Spinbox</source>
        <translation>Hauteur du résultat en centimètres</translation>
    </message>
    <message>
        <source>Tooltip SR CM Width Spinbox</source>
        <translation>Largeur du résultat en centimètres</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <translation>Retirer toutes les images d'apprentissage</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <comment>body</comment>
        <translation>Retire toutes les images d'entraînement chargées ; l'agrandissement n'apprend alors plus que de l'image elle-même.</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <translation>Retirer l'image d'apprentissage</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <comment>body</comment>
        <translation>Retire cette image d'entraînement de l'agrandissement.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Saturation des couleurs de l'image agrandie</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Normalisation nette des couleurs</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Normalisation douce des couleurs</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>Intensité de l'accentuation des contours</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Contraste de l'image agrandie</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <translation>Choisir la partie de l'image à agrandir</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <comment>body</comment>
        <translation>Ouvre la fenêtre de recadrage : seule la partie que vous y choisissez est ensuite agrandie.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Réinitialiser les réglages de qualité</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <comment>body</comment>
        <translation>Remet les réglages de qualité de l'agrandissement à leurs valeurs de départ.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>Intensité de la réduction du bruit</translation>
    </message>
    <message>
        <source>Tooltip SR DestDpi Label</source>
        <translation>Résolution du résultat en ppp</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Hauteur du résultat</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <comment>body</comment>
        <translation>Hauteur de l'image agrandie en pixels ; saisir une valeur modifie la largeur dans la même proportion.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Largeur du résultat</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <comment>body</comment>
        <translation>Largeur de l'image agrandie en pixels ; saisir une valeur modifie la hauteur dans la même proportion.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Niveau d'aliasing gamma</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <comment>body</comment>
        <translation>Calcule l'agrandissement plusieurs fois avec des luminosités légèrement décalées et en fait la moyenne ; les niveaux élevés adoucissent les marches le long des bords et calculent plus longtemps.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Intensité du grain ajouté</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Grain dans l'espace colorimétrique TSL</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Grain dans l'espace colorimétrique TSV</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Grain dans l'espace colorimétrique RVB</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <translation>Charger une image d'apprentissage dont l'agrandissement reprend les détails</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <comment>body</comment>
        <translation>Charge une photo nette d'un sujet semblable ; l'agrandissement en reprend les détails fins.</translation>
    </message>
    <message>
        <source>Tooltip SR MM Height Spinbox</source>
        <translation>Hauteur du résultat en millimètres</translation>
    </message>
    <message>
        <source>Tooltip SR MM Width Spinbox</source>
        <translation>Largeur du résultat en millimètres</translation>
    </message>
    <message>
        <source>Tooltip SR Masked Grain Slider</source>
        <translation>Intensité du grain masqué</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Material Button</source>
        <translation>Choisir le matériau du grain masqué</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <translation>Réinitialiser le grain masqué</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <comment>body</comment>
        <translation>Remet le grain masqué à ses valeurs de départ.</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <translation>Choisir la texture du grain masqué</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <comment>body</comment>
        <translation>Enfoncé, le grain masqué est fait de textures de grain ; sinon, d'un bruit fin.</translation>
    </message>
    <message>
        <source>Tooltip SR Material Button</source>
        <translation>Choisir le matériau dont l'agrandissement ajoute les détails</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <translation>Réinitialiser les matériaux</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <comment>body</comment>
        <translation>Annule le choix des matières dont l'agrandissement ajoute les détails.</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <translation>Afficher ou masquer les réglages du mode</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <comment>body</comment>
        <translation>Ouvre ou ferme les réglages pour agrandir une image en couleur ou en noir et blanc.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <translation>Agrandir une image en couleur</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <comment>body</comment>
        <translation>Agrandit l'image en couleur.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <translation>Agrandir une image en noir et blanc</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <comment>body</comment>
        <translation>Agrandit l'image en noir et blanc ; c'est plus rapide et convient aux images sans couleur.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <translation>Afficher ou masquer les réglages du cache des motifs</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <comment>body</comment>
        <translation>Ouvre ou ferme les réglages du cache de motifs, qui garde les motifs trouvés pour d'autres images.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Réinitialiser le cache des motifs</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Méthode pour les documents et le texte</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <comment>body</comment>
        <translation>Cherche les motifs comme l'exigent les documents numérisés et le texte aux bords nets.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Méthode pour les photos</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <comment>body</comment>
        <translation>Cherche les motifs comme l'exigent les photos aux transitions douces et aux textures naturelles.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Douceur des transitions entre les motifs</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Height Spinbox</source>
        <translation>Hauteur du résultat en pica</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Width Spinbox</source>
        <translation>Largeur du résultat en pica</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Précision de la recherche de motifs</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Niveau de qualité de l'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <comment>body</comment>
        <translation>Choisit avec quel soin le programme cherche des motifs correspondants pendant l'agrandissement : les niveaux élevés donnent des détails plus fins et calculent plus longtemps.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Enregistrer l'image agrandie</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <comment>body</comment>
        <translation>Calcule l'agrandissement en pleine résolution et enregistre le résultat dans un fichier de votre choix.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Netteté locale désactivée</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Netteté locale à petit rayon</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Netteté locale à rayon moyen</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Netteté locale à grand rayon</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Surrégime fin de la netteté</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <comment>body</comment>
        <translation>Renforce l'accentuation des détails fins au-delà du curseur de netteté.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>Surrégime élevé de la netteté</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <comment>body</comment>
        <translation>Renforce nettement l'accentuation au-delà du curseur de netteté, pour les images qui paraissent douces.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>Pas de surrégime de la netteté</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <comment>body</comment>
        <translation>L'agrandissement n'accentue que dans la mesure indiquée par le curseur de netteté.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Intensité de la netteté</translation>
    </message>
    <message>
        <source>Tooltip SR SourceDpi Label</source>
        <translation>Résolution de l'original en ppp</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Résolution du suréchantillonnage</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <comment>body</comment>
        <translation>Calcule l'image en interne plus finement que la taille cible puis la réduit ; les niveaux élevés donnent des bords plus calmes et calculent nettement plus longtemps.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Height Spinbox</source>
        <translation>Hauteur du résultat en pouces</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Width Spinbox</source>
        <translation>Largeur du résultat en pouces</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Préréglage photographique de l'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <comment>body</comment>
        <translation>Choisit un ensemble de netteté, de contraste, de couleur et de grain pour l'image agrandie, adapté à un type de sujet.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Choisir une taille cible prédéfinie</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <comment>body</comment>
        <translation>Choisit une taille cible toute prête, par exemple un format d'impression ou une résolution d'écran ; la largeur et la hauteur du résultat suivent ce choix.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Facteur d'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Réinitialiser l'agrandissement</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <comment>body</comment>
        <translation>Remet la taille cible à la taille de l'original.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Bilder Combobox</source>
        <translation>Nombre d'images dont les motifs restent en cache</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Choisir le matériau de Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Préréglage de Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Réinitialiser Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Zones que Virtual Detail épargne</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur indiqué dans l'animation web</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre de l'animation web</translation>
    </message>
    <message>
        <source>Trainingsbild entfernen</source>
        <translation>Retirer l'image d'apprentissage</translation>
    </message>
    <message>
        <source>Trainingsbild nicht lesbar</source>
        <translation>Image d'apprentissage illisible</translation>
    </message>
    <message>
        <source>Trainingsbilder entfernen</source>
        <translation>Retirer les images d'apprentissage</translation>
    </message>
    <message>
        <source>Trainingsbilder müssen mindestens 32x32 Pixel groß sein.</source>
        <translation>Les images d'apprentissage doivent mesurer au moins 32x32 pixels.</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Protéger des zones</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Masquer des teintes</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual Detail</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Wollen Sie das Trainingsbild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer l'image d'apprentissage de la mémoire ?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activer tous jusqu'au filtre sélectionné</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Remarque sur la retouche</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Les modifications du développement RAW recalculent les corrections des pinceaux sélectif et tampon.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Les corrections du pinceau sélectif sont appliquées à l'image développée.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Les corrections du pinceau tampon sont appliquées à l'image développée.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>filtres choisis</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>intensité globale</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>granuleux</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>filtres artistiques</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>naturel</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>activer uniquement le filtre sélectionné</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>réduction du bruit optimale</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>valeur tonale optimale</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>L'image est un panorama à 360 degrés : ses bords se rejoignent</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Régler la réduction du bruit optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Intensité de la réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Modifier chaque filtre et ses valeurs un par un</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <comment>body</comment>
        <translation>Affiche la liste des filtres choisis et leurs réglages, pour que vous ajoutiez, ordonniez et régliez les filtres un par un.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Régler la dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Intensité de la dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virage de l'image en huit couleurs au plus</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Grain du type de film</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du type de film</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finaliser l'image avec quelques curseurs</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <comment>body</comment>
        <translation>Affiche les sections de finition : agrandissement, Virtual Detail, module couleur, LUT, réseau de neurones et pochoirs.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Régler le gamma optimal</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Gamma de l'image</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte selon laquelle l'image est convertie en gris</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité de la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité de la compression JPEG</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Régler la clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Intensité de la clarté</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster </source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimer les rayures et les taches du capteur</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Ambiance lumineuse du crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Ambiance lumineuse de la nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Ambiance lumineuse de la lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Ambiance lumineuse du mappage tonal</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimiser l'image automatiquement</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l'optimisation</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensité de l'ensemble des filtres</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Masquer toutes les sections</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <comment>body</comment>
        <translation>Masque toutes les sections du panneau pour laisser plus de place ; le programme retient ce choix pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Afficher toutes les sections</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <comment>body</comment>
        <translation>Affiche toutes les sections du panneau que ce mode possède ; le programme retient ce choix pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Afficher ou masquer les filtres choisis</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <comment>body</comment>
        <translation>Affiche ou masque la liste des filtres qui agissent sur l'image, dans l'ordre où ils sont calculés.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Ouvrir le module couleur</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section du module couleur, d'où vous déplacez des couleurs choisies avec des calques de couleur.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Afficher ou masquer les virages</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Afficher ou masquer la réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Afficher ou masquer les filtres de document</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Afficher ou masquer la liste des filtres</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Afficher ou masquer les valeurs des filtres</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <comment>body</comment>
        <translation>Affiche ou masque les réglages du filtre choisi dans la liste des filtres.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Afficher ou masquer l'ambiance lumineuse</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Afficher ou masquer les remarques sur le mode expert</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Afficher ou masquer les types de film</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Afficher ou masquer la mise en évidence de la netteté</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Afficher ou masquer le grain</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Afficher ou masquer la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>Afficher ou masquer les algorithmes HDR</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>Afficher ou masquer le profil HDR</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>Afficher ou masquer la section LUT</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section où vous appliquez une table de correspondance des couleurs (.cube) au résultat ou en créez une à partir de l'image.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Ouvrir l'outil de mesure</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Afficher ou masquer le mappage tonal multiple</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Afficher ou masquer le réseau neuronal</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section où vous choisissez un réseau de neurones, l'entraînez et l'appliquez à l'image.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Afficher ou masquer l'assistant d'optimisation</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Afficher ou masquer le point d'intérêt</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Afficher ou masquer la vue d'ensemble</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Afficher ou masquer la correction des franges colorées</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Ouvrir le pinceau sélectif</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Afficher ou masquer la netteté</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Ouvrir le pinceau tampon</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section d'où vous supprimez les rayures et les taches de capteur avec des pochoirs.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Afficher ou masquer la structure</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Afficher ou masquer la super-résolution</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section où vous agrandissez l'image : taille cible, qualité et méthode.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Afficher ou masquer le suréchantillonnage</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Afficher ou masquer la liste de mappage tonal</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Afficher ou masquer les filtres sous-marins</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>Afficher ou masquer la vue 3D</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Afficher ou masquer Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <comment>body</comment>
        <translation>Affiche ou masque la section qui ajoute des détails fins artificiels à l'image.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Watermark</source>
        <translation>Afficher ou masquer le filigrane</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Afficher ou masquer les filtres météo</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Afficher ou masquer les animations web</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>Afficher ou masquer la correction des couleurs</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres du post-traitement</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Régler la netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Intensité de la netteté</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activer ou désactiver les corrections au tampon</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage de la structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Intensité de la structure</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher la structure dans l'image</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Régler la structure automatiquement</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Dans quelle mesure le mappage tonal protège les détails fins</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Mappage tonal de l'image</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Zone dans laquelle Virtual Detail agit</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Intensité de Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Créer des animations web à partir de l'image</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres qui agissent sur l'image</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <comment>body</comment>
        <translation>Les filtres agissent de haut en bas ; choisissez-en un pour voir ses réglages en dessous.</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>NN Title</source>
        <translation>Réseau neuronal</translation>
    </message>
    <message>
        <source>tooltip NN Area no train</source>
        <translation>Applique à l'image un réseau neuronal de la base de données.</translation>
    </message>
    <message>
        <source>Train Network</source>
        <translation>Entraîner le réseau</translation>
    </message>
    <message>
        <source>Tooltip m_pNNTrainButton</source>
        <translation>Entraîne le réseau avec les images avant et après.</translation>
    </message>
    <message>
        <source>AI-Filter Datenbank</source>
        <translation>Base de filtres IA</translation>
    </message>
    <message>
        <source>NN Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>NN Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>NN Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>NN: Bereiche schützen</source>
        <translation>Protéger des zones</translation>
    </message>
    <message>
        <source>NN Iteration</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>NN Subdividing Mode</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>NN Size</source>
        <translation>Taille d'entrée</translation>
    </message>
    <message>
        <source>NN Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>NN DestSize</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>NN ExtendedLayer</source>
        <translation>Couches cachées</translation>
    </message>
    <message>
        <source>NN Special</source>
        <translation>Entrées spéciales</translation>
    </message>
    <message>
        <source>NN Convolution</source>
        <translation>Convolutions</translation>
    </message>
    <message>
        <source>NN Convolution Gradient</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>NN Convolution PoolingContour</source>
        <translation>Pooling des contours</translation>
    </message>
    <message>
        <source>NN Convolution PoolingScale</source>
        <translation>Pooling d'échelle</translation>
    </message>
    <message>
        <source>NN Averages</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <source>NN Convolution Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>NN Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>NN Fourier</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NN Check</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>NN Improvement</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <source>NN Overfitting</source>
        <translation>Surapprentissage</translation>
    </message>
    <message>
        <source>NN DestSize1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>NN DestSize2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>NN DestSize3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>NN Verläufe einbeziehen</source>
        <translation>Inclure les dégradés</translation>
    </message>
    <message>
        <source>NN Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>NN Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>NN Iterationen</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>NN Bild(er)</source>
        <translation>image(s)</translation>
    </message>
    <message>
        <source>Load NN Original Image</source>
        <translation>Charger l'image avant</translation>
    </message>
    <message>
        <source>Load NN Original Image short</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Load NN Destination Image</source>
        <translation>Charger l'image après</translation>
    </message>
    <message>
        <source>Load NN Destination Image short</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>NN Trainingsbilder vergleichen</source>
        <translation>Comparer les images d'entraînement</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize</source>
        <translation>Grille des images d'entraînement</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>NN none selected</source>
        <translation>Aucun réseau choisi</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateUIButton</source>
        <translation>Affiche l'état du réseau après chaque passe.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateImageButton</source>
        <translation>Recalcule l'image après chaque passe.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoSaveImageButton</source>
        <translation>Enregistre l'image après chaque passe en séquence d'images.</translation>
    </message>
    <message>
        <source>tooltip m_pNNResetButton</source>
        <translation>Supprime le réseau et réinitialise toutes les options.</translation>
    </message>
    <message>
        <source>tooltip NNDatabase Browser Button</source>
        <translation>Montre l'image avec chaque réseau de la base pour choisir.</translation>
    </message>
    <message>
        <source>tooltip NN AddDatabase Button</source>
        <translation>Enregistre le réseau actuel dans la base.</translation>
    </message>
    <message>
        <source>Tooltip NN Database Combobox</source>
        <translation>Choisit un réseau de la base.</translation>
    </message>
    <message>
        <source>tooltip NN DelDatabase Button</source>
        <translation>Supprime le réseau choisi de la base.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSetDatabaseFolderButton</source>
        <translation>Choisir le dossier de la base de réseaux :</translation>
    </message>
    <message>
        <source>tooltip m_pNNActiveButton</source>
        <translation>Active ou désactive l'effet du réseau.</translation>
    </message>
    <message>
        <source>tooltip NN Import Button</source>
        <translation>Charge un réseau depuis un fichier.</translation>
    </message>
    <message>
        <source>tooltip NN Export Button</source>
        <translation>Enregistre le réseau dans un fichier.</translation>
    </message>
    <message>
        <source>tooltip NN Intensity Slider</source>
        <translation>Force de l'effet du réseau.</translation>
    </message>
    <message>
        <source>Tooltip NNProtect Combobox</source>
        <translation>Zones que le réseau ne modifie pas.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckImprovementButton</source>
        <translation>Arrête l'entraînement quand une passe n'améliore presque plus rien.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckOverfittingButton</source>
        <translation>Arrête l'entraînement quand le réseau colle trop aux images d'entraînement.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetOriginalImageButton</source>
        <translation>Prend le résultat actuel comme image avant.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadOriginalImageButton</source>
        <translation>Charge l'image avant depuis un fichier.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveOriginalImageButton</source>
        <translation>Enregistre l'image avant.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNExchangeImagesButton</source>
        <translation>Échange les images avant et après.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetDestinationImageButton</source>
        <translation>Prend le résultat actuel comme image après.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadDestinationImageButton</source>
        <translation>Charge l'image après depuis un fichier.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveDestinationImageButton</source>
        <translation>Enregistre l'image après.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNCompareTrainImagesButton</source>
        <translation>Montre les images avant et après côte à côte.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSizeChannelButton</source>
        <translation>Couleur (activé) ou luminosité (désactivé) en entrée.</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestChannelButton</source>
        <translation>Couleur (activé) ou luminosité (désactivé) en sortie.</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlurChannelsButton</source>
        <translation>Convolutions en couleur (activé) ou luminosité (désactivé).</translation>
    </message>
    <message>
        <source>Tooltip NN Iter Spinbox</source>
        <translation>Nombre de passes d'entraînement.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox</source>
        <translation>Nombre d'images côte à côte dans les images d'entraînement.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox</source>
        <translation>Nombre d'images superposées dans les images d'entraînement.</translation>
    </message>
    <message>
        <source>NNInfoTitle AutoCheck</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>NNInfoText AutoCheck</source>
        <translation>Les contrôles arrêtent l'entraînement quand il ne progresse plus ou quand le réseau colle trop aux images d'entraînement.</translation>
    </message>
    <message>
        <source>NNInfoTitle OriginalImage</source>
        <translation>Image avant</translation>
    </message>
    <message>
        <source>NNInfoText OriginalImage</source>
        <translation>L'image avant est l'entrée, l'image après le résultat que le réseau doit en tirer. Les deux doivent avoir la même taille.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestinationImage</source>
        <translation>Image après</translation>
    </message>
    <message>
        <source>NNInfoTitle TrainImageGridSize</source>
        <translation>Grille des images d'entraînement</translation>
    </message>
    <message>
        <source>NNInfoText TrainImageGridSize</source>
        <translation>Si les images d'entraînement se composent de plusieurs images de même taille, indiquez ici combien sont côte à côte et superposées.</translation>
    </message>
    <message>
        <source>NNInfoTitle Iter</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>NNInfoText Iter</source>
        <translation>Nombre de passes d'un entraînement. Un nouvel entraînement poursuit le réseau.</translation>
    </message>
    <message>
        <source>NNInfoTitle Subdivide</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>NNInfoText Subdivide</source>
        <translation>La subdivision répartit les poids d'une passe en plusieurs parties, ce qui accélère l'entraînement des grands réseaux.</translation>
    </message>
    <message>
        <source>NNInfoTitle Size</source>
        <translation>Taille d'entrée</translation>
    </message>
    <message>
        <source>NNInfoText Size</source>
        <translation>Côté de la portion d'image que le réseau voit pour chaque pixel.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestSize</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>NNInfoText DestSize</source>
        <translation>Côté de la portion d'image que le réseau calcule d'un coup.</translation>
    </message>
    <message>
        <source>NNInfoTitle Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>NNInfoText Precision</source>
        <translation>Densité des points d'entraînement dans les images. Une précision plus élevée demande des images plus grandes et plus de temps.</translation>
    </message>
    <message>
        <source>NNInfoTitle LayerExtended</source>
        <translation>Couches cachées</translation>
    </message>
    <message>
        <source>NNInfoText LayerExtended</source>
        <translation>Règle de taille des couches cachées : les petits réseaux sont plus rapides, les grands apprennent davantage.</translation>
    </message>
    <message>
        <source>NNInfoTitle Special</source>
        <translation>Entrées spéciales</translation>
    </message>
    <message>
        <source>NNInfoText Special</source>
        <translation>Entrées supplémentaires : la position dans l'image, des canaux de couleur échangés et des variantes de contraste.</translation>
    </message>
    <message>
        <source>NNInfoTitle Convolution</source>
        <translation>Convolutions</translation>
    </message>
    <message>
        <source>NNInfoText Convolution</source>
        <translation>Versions floutées et retouchées de l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle Averages</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <source>NNInfoText Averages</source>
        <translation>Moyennes des canaux de couleur de toute l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>NNInfoText Textures</source>
        <translation>Caractéristiques de texture de l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle Gradient</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>NNInfoText Gradient</source>
        <translation>Dégradés de luminosité de l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingContour</source>
        <translation>Pooling des contours</translation>
    </message>
    <message>
        <source>NNInfoText PoolingContour</source>
        <translation>Contours regroupés du voisinage comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingScale</source>
        <translation>Pooling d'échelle</translation>
    </message>
    <message>
        <source>NNInfoText PoolingScale</source>
        <translation>Versions réduites de l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>NNInfoText Grid</source>
        <translation>Une grille de positions dans l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>NNInfoTitle Fourer</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NNInfoText Fourier</source>
        <translation>Des ondes de plusieurs fréquences sur l'image comme entrées supplémentaires.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoCheckButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoOriginalImageButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestinationImageButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoTrainImageGridSizeButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoIterButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSubdivideModeButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSizeButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestSizeButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoPrecisionButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoExtendedLayerButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSpecialButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoAveragesButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionTextureButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionGradientButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingContourButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingScaleButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoGridButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoFourierButton</source>
        <translation>Afficher une explication</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter1Button</source>
        <translation>1 passe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter5Button</source>
        <translation>5 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter10Button</source>
        <translation>10 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter25Button</source>
        <translation>25 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter50Button</source>
        <translation>50 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter100Button</source>
        <translation>100 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter500Button</source>
        <translation>500 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode1Button</source>
        <translation>Mode de subdivision 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode2Button</source>
        <translation>Mode de subdivision 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode3Button</source>
        <translation>Mode de subdivision 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode4Button</source>
        <translation>Mode de subdivision 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize2Button</source>
        <translation>Entrée de 2 x 2 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize3Button</source>
        <translation>Entrée de 3 x 3 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize4Button</source>
        <translation>Entrée de 4 x 4 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize5Button</source>
        <translation>Entrée de 5 x 5 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize6Button</source>
        <translation>Entrée de 6 x 6 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize7Button</source>
        <translation>Entrée de 7 x 7 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize8Button</source>
        <translation>Entrée de 8 x 8 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize9Button</source>
        <translation>Entrée de 9 x 9 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize10Button</source>
        <translation>Entrée de 10 x 10 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize11Button</source>
        <translation>Entrée de 11 x 11 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize13Button</source>
        <translation>Entrée de 13 x 13 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize15Button</source>
        <translation>Entrée de 15 x 15 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize17Button</source>
        <translation>Entrée de 17 x 17 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize19Button</source>
        <translation>Entrée de 19 x 19 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision20Button</source>
        <translation>Précision 20</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision40Button</source>
        <translation>Précision 40</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision80Button</source>
        <translation>Précision 80</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision160Button</source>
        <translation>Précision 160</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision320Button</source>
        <translation>Précision 320</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecisionMaxButton</source>
        <translation>Précision maximale</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize1Button</source>
        <translation>Sortie de 1 x 1 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize2Button</source>
        <translation>Sortie de 2 x 2 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize3Button</source>
        <translation>Sortie de 3 x 3 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer7Button</source>
        <translation>Couches très minces</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer6Button</source>
        <translation>Couches minces</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer0Button</source>
        <translation>Deux petites couches</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1Button</source>
        <translation>Petites couches</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1aButton</source>
        <translation>Couches étroites</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer2Button</source>
        <translation>Couches normales</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer3Button</source>
        <translation>Grandes couches</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer4Button</source>
        <translation>Très grandes couches</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer5Button</source>
        <translation>Couches les plus grandes</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPositionButton</source>
        <translation>Inclure la position dans l'image</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPermutationButton</source>
        <translation>Entraîner avec des canaux échangés</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialContrastButton</source>
        <translation>Entraîner avec des variantes de contraste</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur1Button</source>
        <translation>Flou 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur2Button</source>
        <translation>Flou 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur3Button</source>
        <translation>Flou 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur4Button</source>
        <translation>Flou 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX1Button</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX2Button</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX3Button</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX4Button</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX5Button</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient1Button</source>
        <translation>Dégradé 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient2Button</source>
        <translation>Dégradé 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient3Button</source>
        <translation>Dégradé 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient4Button</source>
        <translation>Dégradé 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour1Button</source>
        <translation>Pooling des contours 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour2Button</source>
        <translation>Pooling des contours 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour3Button</source>
        <translation>Pooling des contours 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour4Button</source>
        <translation>Pooling des contours 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale1Button</source>
        <translation>Pooling d'échelle 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale2Button</source>
        <translation>Pooling d'échelle 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale3Button</source>
        <translation>Pooling d'échelle 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale4Button</source>
        <translation>Pooling d'échelle 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesLButton</source>
        <translation>Moyenne : luminosité</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRButton</source>
        <translation>Moyenne : rouge</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGButton</source>
        <translation>Moyenne : vert</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesBButton</source>
        <translation>Moyenne : bleu</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRGButton</source>
        <translation>Moyenne : rouge et vert</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRBButton</source>
        <translation>Moyenne : rouge et bleu</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGBButton</source>
        <translation>Moyenne : vert et bleu</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture1Button</source>
        <translation>Texture 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture2Button</source>
        <translation>Texture 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture3Button</source>
        <translation>Texture 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture4Button</source>
        <translation>Texture 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid2Button</source>
        <translation>Grille de 2 x 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid4Button</source>
        <translation>Grille de 4 x 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid6Button</source>
        <translation>Grille de 6 x 6</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid8Button</source>
        <translation>Grille de 8 x 8</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid10Button</source>
        <translation>Grille de 10 x 10</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid12Button</source>
        <translation>Grille de 12 x 12</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier1Button</source>
        <translation>Niveau de Fourier 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier2Button</source>
        <translation>Niveau de Fourier 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier3Button</source>
        <translation>Niveau de Fourier 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier4Button</source>
        <translation>Niveau de Fourier 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier5Button</source>
        <translation>Niveau de Fourier 5</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier6Button</source>
        <translation>Niveau de Fourier 6</translation>
    </message>
    <message>
        <source>NN keine Bilder geladen</source>
        <translation>Aucune image d'entraînement</translation>
    </message>
    <message>
        <source>NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren</source>
        <translation>Chargez d'abord une image avant et une image après pour entraîner un réseau neuronal.</translation>
    </message>
    <message>
        <source>NN Improvement check title</source>
        <translation>Entraînement arrêté</translation>
    </message>
    <message>
        <source>NN Improvement check information text</source>
        <translation>L'entraînement s'est arrêté car la dernière passe n'a presque plus amélioré le réseau.</translation>
    </message>
    <message>
        <source>NN Overfit check title</source>
        <translation>Entraînement arrêté</translation>
    </message>
    <message>
        <source>NN Overfit check information text</source>
        <translation>L'entraînement s'est arrêté car le réseau colle trop aux images d'entraînement.</translation>
    </message>
    <message>
        <source>NN keine gültige Bilddatei</source>
        <translation>Fichier image non valide</translation>
    </message>
    <message>
        <source>NN message Datei konnte nicht als Bild erkannt werden</source>
        <translation>Le fichier n'a pas pu être lu comme une image.</translation>
    </message>
    <message>
        <source>NN Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>Le réseau est supprimé</translation>
    </message>
    <message>
        <source>NN message Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>De nouvelles images d'entraînement suppriment le réseau actuel ; toutes les options sont réinitialisées.</translation>
    </message>
    <message>
        <source>NN Trainingsbilder tauschen</source>
        <translation>Échanger les images d'entraînement</translation>
    </message>
    <message>
        <source>NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?</source>
        <translation>Échanger les images d'entraînement supprime le réseau actuel. Continuer ?</translation>
    </message>
    <message>
        <source>NN Bildsequenz speichern</source>
        <translation>Enregistrer la séquence d'images</translation>
    </message>
    <message>
        <source>NN Bildsequenz</source>
        <translation>Séquence d'images</translation>
    </message>
    <message>
        <source>Train Neutral Network (ESC to cancel)</source>
        <translation>Entraînement du réseau (Échap pour annuler)</translation>
    </message>
    <message>
        <source>NN Vorher Bild speichern</source>
        <translation>Enregistrer l'image avant</translation>
    </message>
    <message>
        <source>NN Vorher Bild</source>
        <translation>Image avant</translation>
    </message>
    <message>
        <source>NN Nachher Bild speichern</source>
        <translation>Enregistrer l'image après</translation>
    </message>
    <message>
        <source>NN Nachher Bild</source>
        <translation>Image après</translation>
    </message>
    <message>
        <source>NN Trainingsbilder Vergleichsansicht</source>
        <translation>Comparaison des images d'entraînement</translation>
    </message>
    <message>
        <source>NN Trainingsbild Vorher</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>NN Trainingsbild Nachher</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>NN Ueberschreiben nicht moeglich</source>
        <translation>Écrasement impossible</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht ueberschrieben werden</source>
        <translation>Les réseaux fournis ne peuvent pas être écrasés ; le réseau est enregistré comme copie dans votre base.</translation>
    </message>
    <message>
        <source>NN Add Database Dialog</source>
        <translation>Enregistrer le réseau dans la base</translation>
    </message>
    <message>
        <source>NN Enter Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>NN message name not usable</source>
        <translation>Ce nom ne peut pas servir de nom de fichier. Saisissez un nom sans / ni \.</translation>
    </message>
    <message>
        <source>NN message not saved: %1</source>
        <translation>Le réseau n'a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>NN Loeschen nicht moeglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht geloescht werden</source>
        <translation>Les réseaux fournis ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>NN Preset löschen</source>
        <translation>Supprimer le réseau</translation>
    </message>
    <message>
        <source>NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?</source>
        <translation>Voulez-vous supprimer le réseau neuronal choisi ?</translation>
    </message>
    <message>
        <source>NN Datenbank-Pfad auswählen</source>
        <translation>Choisir le dossier de la base de réseaux</translation>
    </message>
    <message>
        <source>Der NN Datenbankpfad wurde gesetzt.</source>
        <translation>Le dossier de la base de réseaux a été défini.</translation>
    </message>
    <message>
        <source>NN Browser</source>
        <translation>Navigateur de réseaux</translation>
    </message>
    <message>
        <source>NN Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Lancer le navigateur ? Le réseau actuel sera perdu.</translation>
    </message>
    <message>
        <source>NN Netzwerk einladen</source>
        <translation>Charger un réseau</translation>
    </message>
    <message>
        <source>AI-Datei</source>
        <translation>Réseau neuronal</translation>
    </message>
    <message>
        <source>NN Netzwerk speichern</source>
        <translation>Enregistrer le réseau</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>NN name</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>NN _LF+</source>
        <translation>_LF+</translation>
    </message>
    <message>
        <source>NN _LF</source>
        <translation>_LF</translation>
    </message>
    <message>
        <source>NN _T2</source>
        <translation>_T2</translation>
    </message>
    <message>
        <source>NN _T</source>
        <translation>_T</translation>
    </message>
    <message>
        <source>NN _L-</source>
        <translation>_L-</translation>
    </message>
    <message>
        <source>NN _L</source>
        <translation>_L</translation>
    </message>
    <message>
        <source>NN _E</source>
        <translation>_E</translation>
    </message>
    <message>
        <source>NN _E2</source>
        <translation>_E2</translation>
    </message>
    <message>
        <source>NN _E3</source>
        <translation>_E3</translation>
    </message>
    <message>
        <source>NN _A</source>
        <translation>_A</translation>
    </message>
    <message>
        <source>NN _A+</source>
        <translation>_A+</translation>
    </message>
    <message>
        <source>NN _C%1</source>
        <translation>_C%1</translation>
    </message>
    <message>
        <source>NN _T%1</source>
        <translation>_T%1</translation>
    </message>
    <message>
        <source>NN _G%1</source>
        <translation>_G%1</translation>
    </message>
    <message>
        <source>NN _P%1</source>
        <translation>_P%1</translation>
    </message>
    <message>
        <source>NN _PS%1</source>
        <translation>_PS%1</translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation>25 points</translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation>64 points</translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation>256 points</translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT de la différence</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Aucun style LUT n'est enregistré.</translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation>Ce n'est pas une image Hald valide (125 × 125, 512 × 512 ou 4096 × 4096 pixels).</translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation>Convertir une image Hald en LUT</translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation>Taille de l'image Hald</translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation>Dans quelle taille l'image Hald doit-elle être enregistrée ?</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>Navigateur de LUT</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Lancer le navigateur de LUT malgré la perte des réglages actuels ?</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>En image Hald</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>Création du style photo LUT</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Mode de calque</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Nouvelle LUT</translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation>Enregistrer la LUT en image Hald</translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT de Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT de Hald-256</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT de Hald-64</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT d'une photo</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>La LUT reproduit le post-traitement actuel : elle fait correspondre les couleurs de l'image HDR au résultat affiché. Ensuite les filtres, le détail virtuel, le module couleur, les tampons et le réseau sont désactivés pour que le rendu ne soit pas appliqué deux fois.</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT de la différence d'images</translation>
    </message>
    <message>
        <source>LUT message difference without memory</source>
        <translation>La mémoire ne suffit pas pour la LUT de la différence d'images. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Créer une nouvelle LUT</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>Fichier LUT</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Ma LUT</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mon style LUT</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Comment la LUT est fusionnée avec l'image</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Voulez-vous créer un nouveau style photo LUT vide et abandonner vos réglages actuels ?</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>Aucune LUT disponible</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>La photo de la LUT ; un clic crée une LUT à partir d'une autre photo</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Crée une LUT qui reprend les tons et les couleurs d'une photo</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Crée une nouvelle LUT neutre</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Charge une LUT depuis un fichier .cube</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>LUT de la photo précédente du dossier</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>LUT de la photo suivante du dossier</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT de 17 points par canal</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT de 25 points par canal</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT de 32 points par canal</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT de 64 points par canal</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Seulement les tons de la photo</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Tons, avec les teintes peu utilisées par la photo désaturées</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>Comme 2, en gardant les complémentaires des teintes utilisées</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Affiche toutes les LUT de la base côte à côte</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Enregistre la LUT ajustée en fichier .cube</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Enregistre la LUT ajustée en image Hald</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Affiche tous les modes de calque côte à côte</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Réinitialiser la balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Réinitialiser les tons de couleur</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Réinitialiser les protections</translation>
    </message>
    <message>
        <source>Patch Deep Search</source>
        <translation>Recherche approfondie des patchs</translation>
    </message>
    <message>
        <source>Patch Find Channel Difference (SRpfcd)</source>
        <translation>Écart des canaux dans la recherche des patchs</translation>
    </message>
    <message>
        <source>Patch Find Channel Factor (SRpfcf)</source>
        <translation>Poids des canaux dans la recherche des patchs</translation>
    </message>
    <message>
        <source>Quality Aliasing Level (SRqalv)</source>
        <translation>Niveau d'anticrénelage de la qualité</translation>
    </message>
    <message>
        <source>Patch Denoise Aliasing Level (SRpdnl)</source>
        <translation>Niveau d'anticrénelage du débruitage</translation>
    </message>
    <message>
        <source>PatchMethodMetric Aliasing Level (SRpmal)</source>
        <translation>Niveau d'anticrénelage de la métrique des patchs</translation>
    </message>
    <message>
        <source>Adaptive Gamma Aliasing (SRagal)</source>
        <translation>Anticrénelage gamma adaptatif</translation>
    </message>
    <message>
        <source>Gamma Patch Stepping (SRgaps)</source>
        <translation>Pas gamma des patchs</translation>
    </message>
    <message>
        <source>Symmetrie Aliasing</source>
        <translation>Anticrénelage par symétrie</translation>
    </message>
    <message>
        <source>Multi-Exponent Aliasing (Pattern Search)</source>
        <translation>Anticrénelage multi-exposant (recherche de motifs)</translation>
    </message>
    <message>
        <source>Multi-Exponent Range (SRmet1, SRmet2)</source>
        <translation>Plage multi-exposant</translation>
    </message>
    <message>
        <source>Patch-Metriken (BrillianceCurves for Patches)</source>
        <translation>Métriques des patchs (courbes de brillance)</translation>
    </message>
    <message>
        <source>Spiegelungen (BaseAsTrain, Train, Material)</source>
        <translation>Reflets (image source, images d'entraînement, matière)</translation>
    </message>
    <message>
        <source>PatchAllowPerReflection Mode</source>
        <translation>Autoriser les patchs par reflet</translation>
    </message>
    <message>
        <source>Patch Gauss-Pyramid Depth</source>
        <translation>Profondeur de la pyramide gaussienne</translation>
    </message>
    <message>
        <source>Big Pattern - Block Size</source>
        <translation>Grands motifs – taille des blocs</translation>
    </message>
    <message>
        <source>Global Step</source>
        <translation>Pas global</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel</source>
        <translation>Écart moyen de luminance par pixel</translation>
    </message>
    <message>
        <source>Minimum Luminance Distance per Pixel (SRbpvl)</source>
        <translation>Écart minimal de luminance par pixel</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel (SRbppw)</source>
        <translation>Pondération de l'écart de luminance par pixel</translation>
    </message>
    <message>
        <source>Base Weight of pre-zoomed Image (SRbpbw)</source>
        <translation>Poids de l'image pré-agrandie</translation>
    </message>
    <message>
        <source>Blend Mode to sum of found patterns</source>
        <translation>Mode de fusion des motifs trouvés</translation>
    </message>
    <message>
        <source>Use Image Type</source>
        <translation>Type d'image utilisé</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Chaque</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Un sur deux</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matières</translation>
    </message>
    <message>
        <source>Train Images</source>
        <translation>Images d'entraînement</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save PatchCache</source>
        <translation>Enregistrer le cache des patchs</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>¼ SReq</source>
        <translation>¼ ×</translation>
    </message>
    <message>
        <source>½ SReq</source>
        <translation>½ ×</translation>
    </message>
    <message>
        <source>¾ SReq</source>
        <translation>¾ ×</translation>
    </message>
    <message>
        <source>1 SReq</source>
        <translation>1 ×</translation>
    </message>
    <message>
        <source>2 SReq</source>
        <translation>2 ×</translation>
    </message>
    <message>
        <source>3 SReq</source>
        <translation>3 ×</translation>
    </message>
    <message>
        <source>Split Darstellung</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Patch-Stepping (percentage)</source>
        <translation>Pas des patchs (pour cent)</translation>
    </message>
    <message>
        <source>mod2 skip</source>
        <translation>Un sur deux</translation>
    </message>
    <message>
        <source>Rechengenauigkeit</source>
        <translation>Précision de calcul</translation>
    </message>
    <message>
        <source>Patch Geometrien</source>
        <translation>Géométries des patchs</translation>
    </message>
    <message>
        <source>PatchCache speichern</source>
        <translation>Enregistrer le cache des patchs</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Whitepoint</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Blackpoint</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>BalanceShadows</source>
        <translation>Équilibre des ombres</translation>
    </message>
    <message>
        <source>BalanceLights</source>
        <translation>Équilibre des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceRed</source>
        <translation>Équilibre du rouge</translation>
    </message>
    <message>
        <source>BalanceShadowRed</source>
        <translation>Rouge des ombres</translation>
    </message>
    <message>
        <source>BalanceLightRed</source>
        <translation>Rouge des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceGreen</source>
        <translation>Équilibre du vert</translation>
    </message>
    <message>
        <source>BalanceShadowGreen</source>
        <translation>Vert des ombres</translation>
    </message>
    <message>
        <source>BalanceLightGreen</source>
        <translation>Vert des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceBlue</source>
        <translation>Équilibre du bleu</translation>
    </message>
    <message>
        <source>BalanceShadowBlue</source>
        <translation>Bleu des ombres</translation>
    </message>
    <message>
        <source>BalanceLightBlue</source>
        <translation>Bleu des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceColortemp</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>BalanceShadowColortemp</source>
        <translation>Température de couleur des ombres</translation>
    </message>
    <message>
        <source>BalanceLightColortemp</source>
        <translation>Température de couleur des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceHue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>BalanceShadowHue</source>
        <translation>Teinte des ombres</translation>
    </message>
    <message>
        <source>BalanceLightHue</source>
        <translation>Teinte des hautes lumières</translation>
    </message>
    <message>
        <source>BalanceRybHue</source>
        <translation>Teinte RYB</translation>
    </message>
    <message>
        <source>BalanceShadowRybHue</source>
        <translation>Teinte RYB des ombres</translation>
    </message>
    <message>
        <source>BalanceLightRybHue</source>
        <translation>Teinte RYB des hautes lumières</translation>
    </message>
    <message>
        <source>ColortoneRed</source>
        <translation>Teinte du rouge</translation>
    </message>
    <message>
        <source>ColortoneRedS</source>
        <translation>Saturation du rouge</translation>
    </message>
    <message>
        <source>ColortoneRedV</source>
        <translation>Luminosité du rouge</translation>
    </message>
    <message>
        <source>ColortoneRedC</source>
        <translation>Contraste du rouge</translation>
    </message>
    <message>
        <source>ColortoneYellow</source>
        <translation>Teinte du jaune</translation>
    </message>
    <message>
        <source>ColortoneYellowS</source>
        <translation>Saturation du jaune</translation>
    </message>
    <message>
        <source>ColortoneYellowV</source>
        <translation>Luminosité du jaune</translation>
    </message>
    <message>
        <source>ColortoneYellowC</source>
        <translation>Contraste du jaune</translation>
    </message>
    <message>
        <source>ColortoneGreen</source>
        <translation>Teinte du vert</translation>
    </message>
    <message>
        <source>ColortoneGreenS</source>
        <translation>Saturation du vert</translation>
    </message>
    <message>
        <source>ColortoneGreenV</source>
        <translation>Luminosité du vert</translation>
    </message>
    <message>
        <source>ColortoneGreenC</source>
        <translation>Contraste du vert</translation>
    </message>
    <message>
        <source>ColortoneCyan</source>
        <translation>Teinte du cyan</translation>
    </message>
    <message>
        <source>ColortoneCyanS</source>
        <translation>Saturation du cyan</translation>
    </message>
    <message>
        <source>ColortoneCyanV</source>
        <translation>Luminosité du cyan</translation>
    </message>
    <message>
        <source>ColortoneCyanC</source>
        <translation>Contraste du cyan</translation>
    </message>
    <message>
        <source>ColortoneBlue</source>
        <translation>Teinte du bleu</translation>
    </message>
    <message>
        <source>ColortoneBlueS</source>
        <translation>Saturation du bleu</translation>
    </message>
    <message>
        <source>ColortoneBlueV</source>
        <translation>Luminosité du bleu</translation>
    </message>
    <message>
        <source>ColortoneBlueC</source>
        <translation>Contraste du bleu</translation>
    </message>
    <message>
        <source>ColortonePurple</source>
        <translation>Teinte du violet</translation>
    </message>
    <message>
        <source>ColortonePurpleS</source>
        <translation>Saturation du violet</translation>
    </message>
    <message>
        <source>ColortonePurpleV</source>
        <translation>Luminosité du violet</translation>
    </message>
    <message>
        <source>ColortonePurpleC</source>
        <translation>Contraste du violet</translation>
    </message>
    <message>
        <source>ProtectLights</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>ProtectMidtones</source>
        <translation>Protéger les tons moyens</translation>
    </message>
    <message>
        <source>ProtectShadows</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>ProtectSaturation</source>
        <translation>Protéger la saturation</translation>
    </message>
    <message>
        <source>ProtectSkin</source>
        <translation>Protéger la peau</translation>
    </message>
    <message>
        <source>ProtectSky</source>
        <translation>Protéger le ciel</translation>
    </message>
    <message>
        <source>ProtectOrganic</source>
        <translation>Protéger les tons organiques</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Utiliser les derniers réglages</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Voulez-vous réutiliser les derniers réglages du module d&apos;empilement ?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Derniers réglages</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Nouveaux réglages</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images d&apos;offset</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images de noir</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Vérifier la netteté ?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Voulez-vous faire vérifier la netteté des images ?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Vérifier la netteté</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>Pas de vérification</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Fixer la limite de netteté</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Quelle limite de netteté voulez-vous fixer ?

Sigma : %1 images sur %2 sont gardées
90% : %3 images sur %4 sont gardées
50% : %5 images sur %6 sont gardées
10% : %7 images sur %8 sont gardées

La netteté de chaque image est listée dans %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>Tout garder</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l&apos;image</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>Ciel IA : netteté des contours</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Quelle netteté des contours le masque de ciel IA doit-il utiliser ?</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>Carte de profondeur IA : douceur</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>Quelle intensité d’adoucissement pour la carte de profondeur IA ?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Contourée</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Très douce</translation>
    </message>
    <message>
        <source>KI Foreground_OpenCV  Auswahl</source>
        <translation>Premier plan IA</translation>
    </message>
    <message>
        <source>Wie stark soll der Vordergrund isoliert werden?</source>
        <translation>À quel point isoler le premier plan ?</translation>
    </message>
    <message>
        <source>Foreground Tief</source>
        <translation>Premier plan profond</translation>
    </message>
    <message>
        <source>Foreground Mitte</source>
        <translation>Premier plan moyen</translation>
    </message>
    <message>
        <source>Foreground Vorne</source>
        <translation>Premier plan avant</translation>
    </message>
    <message>
        <source>KI Background_OpenCV  Auswahl</source>
        <translation>Arrière-plan IA</translation>
    </message>
    <message>
        <source>Wie stark soll der Hintergrund isoliert werden?</source>
        <translation>À quel point isoler l’arrière-plan ?</translation>
    </message>
    <message>
        <source>Background Tief</source>
        <translation>Arrière-plan profond</translation>
    </message>
    <message>
        <source>Background Mitte</source>
        <translation>Arrière-plan moyen</translation>
    </message>
    <message>
        <source>Background Vorne</source>
        <translation>Arrière-plan avant</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1</source>
        <translation>Le réseau IA n’a pas pu être exécuté correctement. Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Remplacer l'image actuelle</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>L'image actuelle est remplacée par celle que vous choisissez. Les réglages de la série d'expositions sont conservés.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les images mal exposées</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choisir le format d'image</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Charger directement la séquence d'images issue de la vidéo ?</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Afficher la préparation des images</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Enregistrer l'image composée</translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>L'image composée est enregistrée à la taille de l'image actuelle.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Un fichier n'a pas pu être lu</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Selon les pondérations</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>Dans quel format d'image voulez-vous créer la séquence d'images ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Égalise la luminosité aux bords de la texture pour que ses tuiles se raccordent sans jointure visible.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Structures fines :&lt;/b&gt; pour le tissu, le sable ou le crépi.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Structures grossières :&lt;/b&gt; pour les pierres, le bois ou le feuillage.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Structures très fines :&lt;/b&gt; pour le papier, le bruit ou le grain.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br/&gt;&lt;b&gt;Aucun raccord des bords :&lt;/b&gt; la texture reste telle quelle.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br/&gt;&lt;b&gt;Radial :&lt;/b&gt; estompe les bords en cercle vers le centre.</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;StencilCopy :&lt;/b&gt; recouvre les bords avec des morceaux assortis de l'image.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br/&gt;&lt;b&gt;Symétrie :&lt;/b&gt; reflète l'image pour que les bords se raccordent.</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Voulez-vous charger directement la séquence d'images créée à partir de la vidéo ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d'images réduite ?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Retirer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Retirer l'image inutilisée ?</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>La vidéo est découpée en images avec ffmpeg. Pour une vidéo longue, cela peut prendre du temps et occuper beaucoup d'espace disque.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convertir la vidéo en séquence d'images</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le test de signification ?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d'exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode de raccord automatique des bords faut-il appliquer ?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d'expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l'image inutilisée trouvée ?</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Voulez-vous ouvrir la préparation des images ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les images inutilisées trouvées ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d'images réduite ?</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>avec préparation des images</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>sans préparation des images</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l'image HDR</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d'expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>NN Databank Ordner festlegen</source>
        <translation>Dossier de la base de réseaux</translation>
    </message>
    <message>
        <source>Möchten Sie den NN Datenbank Ordner neu festlegen?</source>
        <translation>Voulez-vous choisir à nouveau le dossier de la base de réseaux ?</translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>Définir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation>Voulez-vous redéfinir le dossier de la base de LUT ?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n'ont pas pu être chargées.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumières</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Point noir et point blanc</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d’aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Bildverbesserung</source>
        <translation>Amélioration de l&apos;image</translation>
    </message>
    <message>
        <source>Bildreparatur</source>
        <translation>Réparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildveraenderung</source>
        <translation>Transformation de l&apos;image</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>très chaud</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>frais</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>très frais</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Corriger la dominante rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Corriger la dominante orange</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Corriger la dominante jaune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Corriger la dominante verte</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Corriger la dominante turquoise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Corriger la dominante bleue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Débruiter très légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Débruiter légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Débruiter fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Débruiter plus fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Débruiter très fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Débruiter la couleur seulement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Réduire les pixels chauds</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Renforcer légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Renforcer fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Renforcer intensément</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Lisser légèrement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Lisser fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Lisser intensément</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Teinte rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Teinte verte</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Teinte bleue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Couleur croisée 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Couleur croisée 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Couleur croisée 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Fortement compressé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Très clair</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Très sombre</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Réduire les reflets</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Réduire fortement les reflets</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Éclaircir les ombres</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Éclaircir fortement les ombres</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Blanchir</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Normaliser fortement</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Augmenter les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Augmenter fortement les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Réduire les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Réduire fortement les détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Renforcer les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Micro-détails intenses</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Réduire les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Réduire fortement les micro-détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Filtre rouge (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Filtre rouge (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Filtre orange-jaune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Filtre jaune-vert (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Filtre jaune-vert (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Filtre turquoise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Filtre bleu (léger)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Filtre bleu (fort)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Renforcer un peu la couleur</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Renforcer nettement la couleur</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Réduire un peu la couleur</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Réduire nettement la couleur</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Estival</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Hivernal</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>Réduire légèrement l&apos;AC</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>Réduire fortement l&apos;AC</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Frange magenta-vert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Frange jaune-bleu</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Frange cyan-rouge</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Rouge profond</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organique</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Vert intense</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Bleu ciel intense</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Tons chauds</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Tons frais</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Éclaircir les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Éclaircir fortement les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Assombrir les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Assombrir fortement les bords</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Corriger une légère distorsion en barillet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Corriger une forte distorsion en barillet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Corriger une légère distorsion en coussinet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Corriger une forte distorsion en coussinet</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Réduire la zone d&apos;image de 10 %</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Réduire la zone d&apos;image de 20 %</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10 % plus large</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10 % plus étroit</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Incliner vers l&apos;arrière</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Incliner vers l&apos;avant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Incliner à gauche</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Incliner à droite</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Réduire légèrement la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Réduire fortement la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Réduire intensément la brume</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Polariseur faible</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Polariseur fort</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Vieille photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Très vieille photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Lumineux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Très lumineux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Très doux</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Filtre ND dégradé faible</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Filtre ND dégradé fort</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg Reparieren</source>
        <translation>Réparer le JPG</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg intensiv Reparieren</source>
        <translation>Réparer intensément le JPG</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Intensive Details</source>
        <translation>Détails intenses</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Optimieren</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Ausgeblichene Farben</source>
        <translation>Couleurs délavées</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Glamour Look</source>
        <translation>Look glamour</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Mondnacht</source>
        <translation>Nuit de lune</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Sonnenlicht</source>
        <translation>Lumière du soleil</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Luecken fuellen</source>
        <translation>Combler les trous</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Adaptiv Schärfen</source>
        <translation>Netteté adaptative</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Rot/Gruen</source>
        <translation>Rouge/Vert</translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Rouge/Bleu</translation>
    </message>
    <message>
        <source>Gruen/Blau</source>
        <translation>Vert/Bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Reflets</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation d&apos;histogramme</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation>Vibrance adaptative</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Farbwinkel (RYB)</source>
        <translation>Angle de teinte (RJB)</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume &amp; brouillard</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les reflets</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Réduire le voile lumineux</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariseur</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gauss-Blur Farbe</source>
        <translation>Flou gaussien couleur</translation>
    </message>
    <message>
        <source>Samt-Weichzeichnung</source>
        <translation>Adoucissement velours</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>Low-Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>High-Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Lomografie</source>
        <translation>Lomographie</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Buttercream</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Plastiklinse</source>
        <translation>Objectif plastique</translation>
    </message>
    <message>
        <source>Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droit</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Filtre jaune-vert</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>JPG Artefakte</source>
        <translation>Artefacts JPG</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Sonnenlicht</source>
        <translation>Lumière du soleil</translation>
    </message>
    <message>
        <source>Mondlicht</source>
        <translation>Clair de lune</translation>
    </message>
    <message>
        <source>Schaerfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Glamour</source>
        <translation>Glamour</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>ColorBalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbe altern</source>
        <translation>Vieillir les couleurs</translation>
    </message>
    <message>
        <source>Blaue Schatten reduzieren</source>
        <translation>Réduire les ombres bleues</translation>
    </message>
    <message>
        <source>Dunst reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>HDR Kontrast</source>
        <translation>Contraste HDR</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Règle « Température », de « froid » à « chaud ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Règle « Qualité », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Règle « Débruitage », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Règle « Bruit de couleur », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Règle « Nuages de couleur », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Règle « Banding », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Règle « Lisser », de « rugueux » à « lisse ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Règle « Pixels chauds », de « net » à « doux ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen GapFill</source>
        <translation>Règle « Combler les trous », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Règle « Netteté », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Adaptiv Schärfen</source>
        <translation>Règle « Netteté adaptative », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Erosion</source>
        <translation>Règle « Érosion », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Dilatation</source>
        <translation>Règle « Dilatation », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Règle « Cyan/Rouge », de « Cyan » à « Rouge ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Règle « Magenta/Vert », de « Magenta » à « Vert ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Règle « Jaune/Bleu », de « Jaune » à « Bleu ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedGrn</source>
        <translation>Règle « Rouge/Vert », de « Rouge » à « Vert ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedBlu</source>
        <translation>Règle « Rouge/Bleu », de « Rouge » à « Bleu ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange GrnBlu</source>
        <translation>Règle « Vert/Bleu », de « Vert » à « Bleu ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Règle « Blanc », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Règle « Cyan/Rouge », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Règle « Magenta/Vert », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Règle « Jaune/Bleu », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Règle « Noir », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Règle « Cyan/Rouge », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Règle « Magenta/Vert », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Règle « Jaune/Bleu », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Règle « IL », de « -10 IL » à « 10 IL ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Règle « IL fin », de « -1 IL » à « 1 IL ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Règle « Brillance », de « normal » à « brillant ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Règle « Luminosité », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Règle « Luminosité dynamique », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Règle « Contraste », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation>Règle « Ombres profondes », de « plus sombre » à « plus clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Règle « Ombres », de « plus sombre » à « plus clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Règle « Normaliser les ombres », de « arrêt » à « max ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Règle « Normaliser les hautes lumières », de « arrêt » à « max ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Règle « Hautes lumières », de « plus sombre » à « plus clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation>Règle « Reflets », de « plus sombre » à « plus clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Règle « Contraste doux », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Histogram Abgleich</source>
        <translation>Règle « Égalisation d&apos;histogramme », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Règle « Point noir », de « noir » à « gris ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Règle « Point blanc », de « gris » à « blanc ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Règle « Clarté », de « doux » à « net ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Règle « Ombres », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Règle « Tons moyens », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Règle « Hautes lumières », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Règle « Micro-détails », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Règle « Ombres », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Règle « Tons moyens », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Règle « Hautes lumières », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Règle « Détails doux », de « doux » à « détaillé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Règle « Frange verte », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Règle « Frange bleue », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Règle « Frange rouge », de « - » à « + ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Règle « Corr. aberration », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Règle « Vibrance », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation>Règle « Vibrance adaptative », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Règle « Éclat », de « bas » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Règle « Ombres », de « incolore » à « coloré ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Règle « Hautes lumières », de « incolore » à « coloré ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe SchattenNorm</source>
        <translation>Règle « Ombres rouge », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe LichterNorm</source>
        <translation>Règle « Hautes lumières rouge », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Règle « Pastel », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Règle « Blanchiment », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Règle « Gamma rouge », de « arrêt » à « max ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Règle « Gamma vert », de « arrêt » à « max ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Règle « Gamma bleu », de « arrêt » à « max ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Règle « Angle de teinte », de « -180 » à « 180 ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation>Règle « Angle de teinte (RJB) », de « -180 » à « 180 ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Règle « Rouge », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Règle « Orange », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Règle « Jaune », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Règle « Vert », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Règle « Bleu ciel », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Règle « Bleu roi », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Règle « Violet », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Règle « Magenta », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbton</source>
        <translation>Règle « Rouge », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbwinkel</source>
        <translation>Règle « Rouge », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Règle « Vignetage », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Règle « Correction d&apos;objectif », de « Barillet » à « Coussinet ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Règle « Rotation », de « gauche » à « droite ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Règle « Vertical », de « avant » à « arrière ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Règle « Horizontal », de « gauche » à « droite ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Règle « Zoom », de « plus petit » à « plus grand ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Règle « Trapèze G-D », de « gauche » à « droite ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Règle « Trapèze H-B », de « haut » à « bas ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Règle « Étirer G-D », de « gauche » à « droite ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Règle « Étirer H-B », de « haut » à « bas ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Règle « Aspect », de « étroit » à « large ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Règle « Décalage G-D », de « gauche » à « droite ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Règle « Décalage H-B », de « haut » à « bas ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Règle « Brume &amp; brouillard », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Règle « Récupérer les reflets », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Règle « Réduire le voile lumineux », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Règle « Polariseur », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Règle « Flou gaussien », de « arrêt » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur Farbe</source>
        <translation>Règle « Flou gaussien couleur », de « arrêt » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Velvet-Blur</source>
        <translation>Règle « Adoucissement velours », de « arrêt » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Règle « Aura », de « aucun » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX IntenseGlow</source>
        <translation>Règle « Lueur intense », de « arrêt » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Règle « Sépia », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Règle « Grain de film », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Dithering</source>
        <translation>Règle « Tramage », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Règle « Vieillissement », de « normal » à « ancien ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style LowKey</source>
        <translation>Règle « Low key », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style HighKey</source>
        <translation>Règle « High key », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Lomografie</source>
        <translation>Règle « Lomographie », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Infrarot</source>
        <translation>Règle « Infrarouge », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Buttercream</source>
        <translation>Règle « Buttercream », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Plastiklinse</source>
        <translation>Règle « Objectif plastique », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Weiches Licht</source>
        <translation>Règle « Lumière douce », de « faible » à « fort ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Règle « Dégradé haut », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Règle « Dégradé bas », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Règle « Dégradé gauche », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Règle « Dégradé droit », de « sombre » à « clair ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Règle « Filtre rouge », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Règle « Filtre orange », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Règle « Filtre jaune », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Règle « Filtre jaune-vert », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Règle « Filtre vert », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Règle « Filtre cyan », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Règle « Filtre bleu », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Règle « Filtre violet », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI JpgArtifacts</source>
        <translation>Règle « Artefacts JPG », de « plus » à « moins ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Optimize</source>
        <translation>Règle « Optimiser », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Compress</source>
        <translation>Règle « Compresser », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Mikrodetails</source>
        <translation>Règle « Micro-détails », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sunlight</source>
        <translation>Règle « Lumière du soleil », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DayToNight</source>
        <translation>Règle « Clair de lune », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sharpen</source>
        <translation>Règle « Netteté », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Denoise</source>
        <translation>Règle « Débruitage », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Glamour</source>
        <translation>Règle « Glamour », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Details</source>
        <translation>Règle « Détails », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorBalance</source>
        <translation>Règle « Balance des couleurs », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorAge</source>
        <translation>Règle « Vieillir les couleurs », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI BlueShadow</source>
        <translation>Règle « Réduire les ombres bleues », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DeHaze</source>
        <translation>Règle « Réduire la brume », de « faible » à « élevé ».</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI HDRContrast</source>
        <translation>Règle « Contraste HDR », de « faible » à « élevé ».</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Un canal de la couleur de référence de la balance des blancs (0 à 255).</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste l&apos;image après une correction géométrique pour éviter les bords vides.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés : ses bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Remet tous les réglages de cette section à leur valeur par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Il n&apos;y a pas de préréglages pour cette section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section : un choix règle les réglages de la section.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Remplacer vos réglages de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer vos réglages de cette section ?</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélève la couleur de référence de la balance des blancs dans l&apos;image par un clic.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Réinitialise la couleur de référence.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez dans l&apos;image une ligne le long d&apos;un bord qui doit être horizontal ou vertical.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche le cercle d&apos;angle pendant le redressement.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajoute un profil personnel avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Ajoute un profil personnel avec les réglages actuels.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Remet tous les réglages à leur valeur par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Remet les réglages aux valeurs enregistrées du profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Les profils : les vôtres en haut, ceux des appareils en dessous.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les réglages actuels dans le profil choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisit le profil de l&apos;appareil de cette image.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Le profil n'a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Remettre les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Aucun autre profil personnel ne peut être ajouté.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil personnel</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de développement RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre tous les réglages à leur valeur par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandissement de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l&apos;affichage (ne change pas le développement).</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données de prise de vue</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Résolution : %1x%2 pixels (%3 Mpx)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Ouverture de la prise de vue.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Temps de pose de la prise de vue.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focale de la prise de vue.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>Sensibilité ISO de la prise de vue.</translation>
    </message>
    <message>
        <source>Aus den Aufnahmedaten des Masterbilds; &quot;---&quot;, wenn das Bild keine nennt.</source>
        <translation>D&apos;après les données de prise de vue de l&apos;image maître ; « --- » si l&apos;image n&apos;en indique pas.</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur (RVB).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur (TSL).</translation>
    </message>
    <message>
        <source>Der Bildpunkt unter dem Mauszeiger in der Vorschau; schwarz außerhalb des Bildes.</source>
        <translation>Le pixel sous le pointeur dans l&apos;aperçu ; noir en dehors de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Protéger des zones de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Réinitialise la protection de zones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>La zone de l&apos;image où le développement est retenu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Affiche le masque de protection sur l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Douceur du bord du masque.</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Protection de zones : réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Protection de zones : remettre tous les réglages à leur valeur par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche toutes les sections.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Affiche seulement la section %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe toutes les images de la série avec ces réglages.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans développer la série.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d'images</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue pour le dossier des images à traiter ; la liste est ensuite remplie à nouveau.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir le regroupement des images</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <comment>body</comment>
        <translation>« Regroupement automatique » réunit les prises d'une série d'exposition ; « Images seules » traite chaque fichier séparément.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Traiter aussi les images des sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <comment>body</comment>
        <translation>Cherche aussi des images dans tous les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue pour le dossier où les résultats sont écrits.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format des résultats</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <comment>body</comment>
        <translation>Le format de fichier dans lequel chaque résultat est enregistré dans le dossier cible.</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copie les fichiers sous de nouveaux noms au lieu de traiter les images</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Chaque suite de # devient un numéro : d'abord la série, puis l'image</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Réinitialiser le masque de nom</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <comment>body</comment>
        <translation>Remet le masque de nom du tri à sa valeur par défaut.</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d'origine</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprime chaque fichier source une fois copié</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <comment>body</comment>
        <translation>À n'activer que si les copies du dossier cible sont tout ce que vous voulez garder : le programme ne conserve aucune autre copie des originaux.</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Un sous-dossier par série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Crée un dossier au nom de chaque série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <comment>body</comment>
        <translation>Chaque série va dans un sous-dossier à elle dans le dossier cible.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d'appareil</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne traiter que les fichiers de ce type</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <comment>body</comment>
        <translation>Ne prend dans la liste que les fichiers du dossier source portant cette extension.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seulement les fichiers dont le nom contient ce texte ; avec / au début : dont le nom commence ainsi</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <comment>body</comment>
        <translation>« vacances » prend par exemple « 2024_vacances_01.jpg », « /IMG » seulement les fichiers dont le nom commence par IMG ; vide laisse passer tous les fichiers.</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Taille d'image :</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Ne traiter que les images de cette taille</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <comment>body</comment>
        <translation>Ne prend dans la liste que les images de cette taille en pixels, par exemple pour écarter les vignettes.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vexo:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>HDR Vorbereitung vexo:</source>
        <translation>Préparation HDR :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <translation>Ouvre le développement RAW : ses réglages s'appliquent à toutes les images du dossier, relues ensuite.</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <comment>body</comment>
        <translation>Réglez-y par exemple la balance des blancs, l'espace colorimétrique et les images de correction une fois pour tout le dossier.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Opérateur HDR du traitement par lots</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite les images comme des panoramas 360° : les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique de l'image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise automatiquement chaque image.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vexo</source>
        <translation>&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;br/&gt;Choisissez un dossier source, un préréglage et un dossier cible, puis lancez. Chaque série cochée est traitée avec le préréglage et enregistrée dans son propre fichier du dossier cible ; les fichiers existants ne sont jamais écrasés.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vexo</source>
        <translation>&lt;b&gt;Navigateur d'images&lt;/b&gt;&lt;br/&gt;Choisissez un dossier : ses images apparaissent en séries. Un double-clic sur l'aperçu d'une série l'ouvre dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage appliqué à chaque série</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <comment>body</comment>
        <translation>Le préréglage dont le post-traitement est appliqué à chaque série avant l'enregistrement du résultat.</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les séries trouvées ; seules les séries cochées sont traitées</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <comment>body</comment>
        <translation>Chaque ligne est une série ou une image seule du dossier source ; décochez-la pour l'écarter au lancement.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Remet les filtres, le format, le préréglage et les options de cette fenêtre à leurs valeurs de départ.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre sans traiter</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <comment>body</comment>
        <translation>Ferme le traitement par lots sans traiter d'image.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries cochées</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <comment>body</comment>
        <translation>Traite tour à tour chaque série cochée avec les réglages choisis et écrit les résultats dans le dossier cible.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucune image.</translation>
    </message>
    <message>
        <source>Nicht lesbar, übersprungen: %1</source>
        <translation>Illisible, ignoré : %1</translation>
    </message>
    <message>
        <source>(%1 nicht lesbar)</source>
        <translation>(%1 illisible(s))</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Chargement des images du dossier...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Résolution : %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d'images terminée</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers est activé : démarrer copie les fichiers sous de nouveaux noms.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>WebP 8 bits (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>toutes les tailles</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>moins de 1 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>moins de 5 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>moins de 10 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>moins de 25 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>moins de 50 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>moins de 100 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>1 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>5 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>10 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>25 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>50 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>100 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Paysage (plus large que haut)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Paysage (2:1 ou plus large)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Portrait (plus haut que large)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Portrait (1:2 ou plus haut)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>petit côté sous 5 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>petit côté sous 10 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>petit côté sous 20 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>petit côté sous 30 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>petit côté sous 40 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>petit côté sous 50 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>petit côté sous 60 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>petit côté sous 80 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>petit côté sous 100 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>petit côté d'au moins 5 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>petit côté d'au moins 10 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>petit côté d'au moins 20 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>petit côté d'au moins 30 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>petit côté d'au moins 40 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>petit côté d'au moins 50 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>petit côté d'au moins 60 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>petit côté d'au moins 80 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>petit côté d'au moins 100 cm à 300 dpi</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Arrêt en cours</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vexo</source>
        <translation>Série trouvée : cochée, elle est traitée ; un double-clic sur l'aperçu l'ouvre</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vexo Browser</source>
        <translation>Série trouvée : un double-clic sur l'aperçu l'ouvre</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire en aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu entre les images</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Part de la carte de pondération dans l'image</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>KI Himmel</source>
        <translation>Ciel IA</translation>
    </message>
    <message>
        <source>KI Tiefenkarte</source>
        <translation>Carte de profondeur IA</translation>
    </message>
    <message>
        <source>KI Vordergrund</source>
        <translation>Premier plan IA</translation>
    </message>
    <message>
        <source>KI Hintergrund</source>
        <translation>Arrière-plan IA</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Plus d’intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Moins d’intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Décalage des couleurs</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuer</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Details abschwächen</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <source>Effektüberblendung</source>
        <translation>Fondu d’effet</translation>
    </message>
    <message>
        <source>Selektives Zeichnen</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Maske aktiv</source>
        <translation>Masque actif</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Leicht glätten</source>
        <translation>Lisser légèrement</translation>
    </message>
    <message>
        <source>Stark glätten</source>
        <translation>Lisser fortement</translation>
    </message>
    <message>
        <source>Sehr stark glätten</source>
        <translation>Lisser très fortement</translation>
    </message>
    <message>
        <source>Maske aus Bild</source>
        <translation>Masque depuis une image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Ajouter un dégradé</translation>
    </message>
    <message>
        <source>Tiefenkarte übernehmen</source>
        <translation>Reprendre la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Entfernt die Maske mit allen Einstellungen</source>
        <translation>Supprime le masque avec tous ses réglages</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Malen bis Wert</source>
        <translation>Peindre jusqu’à la valeur</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Radieren bis Wert</source>
        <translation>Effacer jusqu’à la valeur</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Werkzeug ablegen</source>
        <translation>Poser l’outil</translation>
    </message>
    <message>
        <source>Flächenpinsel</source>
        <translation>Pinceau de surface</translation>
    </message>
    <message>
        <source>Strahlenpinsel</source>
        <translation>Pinceau à rayons</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Sélection par luminosité</translation>
    </message>
    <message>
        <source>Auswahl nach Details</source>
        <translation>Sélection par détails</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Pinsel speichern</source>
        <translation>Enregistrer le pinceau</translation>
    </message>
    <message>
        <source>Pinsel laden</source>
        <translation>Charger le pinceau</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Enregistrer les réglages du pinceau</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>Mes réglages de pinceau</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Le fichier n’a pas pu être écrit :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Réglages du pinceau</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Remplacer vraiment les réglages actuels du pinceau ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Charger des réglages de pinceau</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Réglages de pinceau (*.%1)</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messwerkzeug</source>
        <translation>Outil de mesure</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Referenzlänge</source>
        <translation>Longueur de référence</translation>
    </message>
    <message>
        <source>Gemessene Länge</source>
        <translation>Longueur mesurée</translation>
    </message>
    <message>
        <source>Messlinie</source>
        <translation>Ligne de mesure</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Afficher l’image de référence</translation>
    </message>
    <message>
        <source>Referenzbild laden</source>
        <translation>Charger l’image de référence</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Kein Raster</source>
        <translation>Aucune grille</translation>
    </message>
    <message>
        <source>Rechteckraster</source>
        <translation>Grille rectangulaire</translation>
    </message>
    <message>
        <source>Kreisraster</source>
        <translation>Grille circulaire</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Grille seule</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name des Profils:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Profil %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Le profil n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Masquer le masque</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Masque opaque</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf auswählen</source>
        <translation>Choisir un dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lampe fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de la matinée/de l'après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel du nord</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo</source>
        <translation>Développement RAW Vexo</translation>
    </message>
    <message>
        <source>RAW Development label text</source>
        <translation>Ces réglages s'appliquent à chaque image RAW et série d'expositions que vous chargez désormais.</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Que montrent les images ?</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Photo macro</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Images de correction</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <translation>Soustrait une image sombre de chaque image chargée et la divise par une image de plage uniforme.</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <comment>body</comment>
        <translation>Une image noire (prise objectif fermé) supprime les pixels chauds et le bruit de fond ; une image de plage uniforme (une surface unie) supprime le vignetage et les ombres de poussière.</translation>
    </message>
    <message>
        <source>Darkframe:</source>
        <translation>Image sombre :</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <translation>Le fichier de l'image sombre.</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Chemin de l'image noire ; elle est soustraite de chaque image chargée tant que les images de correction sont activées.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <translation>Choisir l'image sombre.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue où vous choisissez le fichier de l'image noire.</translation>
    </message>
    <message>
        <source>Flatframe:</source>
        <translation>Image uniforme :</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <translation>Le fichier de l'image uniforme.</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Chemin de l'image de plage uniforme ; chaque image chargée est divisée par elle tant que les images de correction sont activées.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <translation>Choisir l'image uniforme.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <comment>body</comment>
        <translation>Ouvre une boîte de dialogue où vous choisissez le fichier de l'image de plage uniforme.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l'échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Met à l'échelle chaque image chargée.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Taille en pour cent de l'original.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d'ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>La méthode de mise à l'échelle.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeAus Button</source>
        <translation>Garder la taille d'origine.</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeSD Button</source>
        <translation>Mettre à 1280 x 720 pixels.</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeHD Button</source>
        <translation>Mettre à 1920 x 1080 pixels.</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD Button</source>
        <translation>Mettre à 3840 x 2160 pixels.</translation>
    </message>
    <message>
        <source>4320p</source>
        <translation>4320p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD2 Button</source>
        <translation>Mettre à 7680 x 4320 pixels.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Feste Breite:</source>
        <translation>Largeur fixe :</translation>
    </message>
    <message>
        <source>tooltip RAW FesteBreite Checkbox</source>
        <translation>Amener chaque image à une largeur fixe.</translation>
    </message>
    <message>
        <source>RAW FesteBreite Spinbox</source>
        <translation>La largeur fixe en pixels.</translation>
    </message>
    <message>
        <source>Feste Hoehe:</source>
        <translation>Hauteur fixe :</translation>
    </message>
    <message>
        <source>tooltip RAW FesteHoehe Checkbox</source>
        <translation>Amener chaque image à une hauteur fixe.</translation>
    </message>
    <message>
        <source>RAW FesteHoehe Spinbox</source>
        <translation>La hauteur fixe en pixels.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit chaque image chargée depuis l'espace colorimétrique choisi.</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <comment>body</comment>
        <translation>Activé, le programme convertit chaque image chargée depuis l'espace colorimétrique choisi ici, pour que ses couleurs soient justes.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>L'espace colorimétrique des images.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <comment>body</comment>
        <translation>Choisissez l'espace colorimétrique dans lequel l'appareil ou le programme a enregistré les images, par exemple sRGB ou Adobe RGB.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Équilibre chaque image chargée pour la température de couleur choisie.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <comment>body</comment>
        <translation>Activé, le programme équilibre les couleurs de chaque image chargée pour la source de lumière ou la température de couleur choisie, afin que le blanc paraisse blanc.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>La source lumineuse de la prise de vue.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <comment>body</comment>
        <translation>Choisissez la lumière de la prise de vue, par exemple lumière du jour, ombre ou tungstène ; la balance des blancs la suit.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>La température de couleur en kelvins ; vous pouvez aussi cliquer sur la barre de couleurs.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <comment>body</comment>
        <translation>Les valeurs basses compensent une lumière chaude (tungstène) et refroidissent l'image ; les valeurs hautes compensent une lumière froide (ombre) et la réchauffent.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Comment les fichiers RAW sont développés.</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <comment>body</comment>
        <translation>Ces réglages s'appliquent à chaque fichier RAW que vous chargez : profil, luminosité, équilibre des canaux et rotation.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Égalise les canaux de couleur de chaque image RAW.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <comment>body</comment>
        <translation>Étire les valeurs de rouge, de vert et de bleu de chaque image RAW sur toute la plage tonale, pour qu'aucun canal ne reste terne.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l'écran de l'appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Développe les images RAW aussi claires que l'appareil les montre.</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <comment>body</comment>
        <translation>Aligne la luminosité de chaque fichier RAW sur l'aperçu de l'appareil qui y est enregistré.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise la luminosité et le contraste de chaque image RAW.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <comment>body</comment>
        <translation>Le programme règle lui-même la luminosité et le contraste de chaque image RAW au chargement ; désactivé, les valeurs du développement restent.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourne chaque image selon l'orientation enregistrée par l'appareil.</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <comment>body</comment>
        <translation>Les images en portrait apparaissent droites : le programme fait pivoter chaque image selon l'orientation notée par l'appareil dans ses données EXIF.</translation>
    </message>
    <message>
        <source>RAW Profil</source>
        <translation>Profil RAW</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <translation>Le profil RAW avec lequel les images RAW sont développées au chargement.</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <comment>body</comment>
        <translation>Le profil détermine comment les données brutes deviennent une image : courbe tonale, couleurs et netteté au chargement.</translation>
    </message>
    <message>
        <source>kein RAW Profil ausgewaehlt</source>
        <translation>aucun profil RAW choisi</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Débruite chaque image chargée.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Débruitage rapide.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Débruitage soigné.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Débruitage très soigné.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quelle netteté l'image débruitée conserve.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images sombres sont plus bruitées et sont davantage débruitées.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels clairs isolés du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise l'exposition de chaque image chargée.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l'exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Égalise les expositions de la série.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprime la dominante de couleur des zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données d'origine du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Calcule avec les données non modifiées du capteur.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images d'une série entre elles.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de qualité normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis ; très long.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille MTB 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille MTB 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille MTB 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>La taille de l'image de seuil de l'alignement.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrage automatique des images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Coupe les bords laissés par l'alignement.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en S cubique</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Adoucit les bords créés par l'alignement.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages entre les images.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l'appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige les rotations de l'appareil.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l'appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige les différences de taille entre les images.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige les mouvements dans des parties de l'image.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les plus fins décalages.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Avec quelle précision les images sont alignées.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Jusqu'où la position correspondante est cherchée.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l'algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Cherche l'alignement avec un algorithme génétique.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les images fantômes des objets en mouvement.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser le MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Cherche les mouvements zone par zone.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Ce qui bouge dans les images.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Avec quelle force les images fantômes sont supprimées.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la limite de la correction.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Série panoramique</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les images font partie d'un panorama.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Dégradé depuis le haut</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Dégradé depuis le bas</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Dégradé depuis la gauche</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Dégradé depuis la droite</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Dégradé depuis le haut à gauche</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Dégradé depuis le haut à droite</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Dégradé depuis le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Dégradé depuis le bas à droite</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Taille du dégradé</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Jusqu'où va le dégradé.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Limite inférieure du dégradé</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Quelle correction reste à la fin du dégradé.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Remettre tous les réglages de cette fenêtre à leur valeur par défaut.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Le profil, la balance des blancs, l'espace colorimétrique, les images de correction et les options reprennent les valeurs d'un programme fraîchement installé.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant le chargement de chaque nouvelle série.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <comment>body</comment>
        <translation>Désactivé, le programme charge les nouvelles images sans demander, avec les derniers réglages confirmés.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continuer avec ces réglages.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <comment>body</comment>
        <translation>Ferme la fenêtre et charge les images avec ces réglages.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo</source>
        <translation>&lt;p&gt;Vous décidez ici comment les fichiers RAW et les séries d'expositions sont préparés au chargement : images de correction, espace colorimétrique, balance des blancs, options RAW et profil RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Avec « Rotation automatique », chaque image est tournée comme l'appareil était tenu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darkframe auswaehlen</source>
        <translation>Choisir l'image sombre</translation>
    </message>
    <message>
        <source>Flatframe auswaehlen</source>
        <translation>Choisir l'image uniforme</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>L'alignement « ultra PLUS » prend beaucoup de temps.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW Profile Title</source>
        <translation>Profil RAW</translation>
    </message>
    <message>
        <source>RAW Profile Bildvorbereitung Text.</source>
        <translation>Le profil RAW choisi est appliqué à chaque image RAW que vous chargez désormais.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N'afficher que les appareils de ce fabricant.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvre cette liste dans le navigateur web.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 Megapixel können geöffnet werden.</source>
        <translation>L'image de %1 x %2 pixels (%3 mégapixels) est trop grande : au plus %4 mégapixels peuvent être ouverts.</translation>
    </message>
    <message>
        <source>Das Bild mit %1 x %2 Pixeln (%3 Megapixel) braucht zum Öffnen %4 MB Arbeitsspeicher, frei sind %5 MB.</source>
        <translation>L'ouverture de l'image de %1 x %2 pixels (%3 mégapixels) demande %4 Mo de mémoire ; %5 Mo sont libres.</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choix de texture</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la grille les variantes marquées pour suppression ; les autres se regroupent dans des cases plus grandes.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Rétablit toutes les variantes retirées et montre de nouveau toute la grille.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choix ; le réglage précédent reste.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une erreur de mémoire grave s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
    <message>
        <source>Trotzdem starten</source>
        <translation>Démarrer quand même</translation>
    </message>
    <message>
        <source>Vexo läuft bereits</source>
        <translation>Vexo est déjà en cours d'exécution</translation>
    </message>
    <message>
        <source>Vexo läuft bereits, antwortet aber nicht: die Dateien konnten nicht übergeben werden. Trotzdem ein weiteres Vexo starten?</source>
        <translation>Vexo est déjà en cours d'exécution mais ne répond pas : les fichiers n'ont pas pu être transmis. Démarrer quand même un autre Vexo ?</translation>
    </message>
    <message>
        <source>Sperrdatei kann nicht entfernt werden</source>
        <translation>Le fichier de verrouillage ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>Kein laufendes Vexo gefunden, aber die Sperrdatei %1 kann nicht entfernt werden (sie gehört einem anderen Benutzer, ist schreibgeschützt oder ein Ordner). Entfernen Sie sie, damit ein zweiter Start seine Dateien wieder an dieses Vexo übergibt. Trotzdem starten?</source>
        <translation>Aucun Vexo en cours d'exécution n'a été trouvé, mais le fichier de verrouillage %1 ne peut pas être supprimé (il appartient à un autre utilisateur, est protégé en écriture ou est un dossier). Supprimez-le pour qu'un second démarrage transmette de nouveau ses fichiers à ce Vexo. Démarrer quand même ?</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Série d'expositions de %n image(s)</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vexo</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Utiliser cette image dans le calcul ou l'écarter</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Dans quelle mesure chaque exposition contribue au résultat</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance et concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Égal</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d'exposition</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être retirée car c'est actuellement la seule image active.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Aperçu de cette exposition ; un clic l'affiche en grand</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d'exposition de cette image en diaphragmes (IL)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Pondération de cette image : le clair compte fort, le sombre faiblement</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Dans quelle mesure cette image contribue globalement au résultat</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Exposition calculée à partir d'une autre image plutôt qu'une prise de vue</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir un grain</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel grain préférez-vous ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Grain fin</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Grain grossier</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Ce grain est choisi</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Choisir ce grain</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l'historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l'appareil</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Mégapixels</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N'afficher que les entrées des derniers jours</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Filtrer les entrées par nom</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l'historique ?</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Tenir l'historique automatiquement</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprimer toutes les entrées de l'historique</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Fermer l'historique</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Afficher les images de l'historique</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Afficher les projets de l'historique</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Fait pivoter l'image de 90 degrés dans le sens inverse des aiguilles d'une montre.</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés à droite</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Fait pivoter l'image de 90 degrés dans le sens des aiguilles d'une montre.</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <comment>body</comment>
        <translation>Ouvre la fenêtre de recadrage, où vous choisissez la partie de l'image à garder pour toutes les images de la série chargée.</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <comment>body</comment>
        <translation>Signale dans l'aperçu les pixels qui atteignent le noir ou le blanc pur et ne contiennent donc plus de détail.</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d'origine</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <comment>body</comment>
        <translation>Affiche l'image à 100 % : un pixel de l'image sur un pixel de l'écran.</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Qualité d'affichage de l'aperçu</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <comment>body</comment>
        <translation>Activé, l'aperçu met l'image à l'échelle de façon lissée au lieu de la montrer pixel par pixel. Le résultat lui-même ne change pas.</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <comment>body</comment>
        <translation>Activé, le programme calcule sur une copie réduite de l'image pour que chaque modification s'affiche vite. Désactivé, l'aperçu montre l'image en pleine résolution.</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <comment>body</comment>
        <translation>Affiche ou masque les outils d'image de la barre d'outils : recadrer, retourner et faire pivoter.</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Retourne l'image autour de son axe vertical : la gauche devient la droite.</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <comment>body</comment>
        <translation>Ajuste toute l'image à l'aperçu ; tant que le bouton est enfoncé, l'image reste ajustée quand la fenêtre change de taille.</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Retourne l'image autour de son axe horizontal : le haut devient le bas.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Kurve laden</source>
        <translation>Charger une courbe</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Enregistrer la courbe</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir la position dans l'image avec la pipette</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Faible et constant</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposé</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Étendre fortement</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposé</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <translation>Abaisser la courbe</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <comment>body</comment>
        <translation>Déplace tous les points de la courbe d'un cran vers le bas : le filtre agit plus faiblement partout.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Refléter la courbe horizontalement</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <comment>body</comment>
        <translation>Inverse la gauche et la droite de la courbe : ce qui agissait dans les ombres agit alors dans les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <translation>Relever la courbe</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <comment>body</comment>
        <translation>Déplace tous les points de la courbe d'un cran vers le haut : le filtre agit plus fort partout.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger la courbe depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <comment>body</comment>
        <translation>Remplace cette courbe par une courbe enregistrée auparavant dans un fichier.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <comment>body</comment>
        <translation>Enregistre les points de cette courbe dans un fichier, pour les recharger plus tard.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <comment>body</comment>
        <translation>Remplace cette courbe par celle que vous avez copiée auparavant dans le presse-papiers.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <comment>body</comment>
        <translation>Place les points de cette courbe dans le presse-papiers, pour que vous puissiez les coller dans une autre courbe.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Refléter la courbe verticalement</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <comment>body</comment>
        <translation>Retourne la courbe de haut en bas : là où le filtre agissait fort, il agit alors faiblement.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher la part de bleu dans l'histogramme</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <comment>body</comment>
        <translation>Trace dans l'histogramme la répartition des valeurs de bleu de l'image.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher la part de vert dans l'histogramme</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <comment>body</comment>
        <translation>Trace dans l'histogramme la répartition des valeurs de vert de l'image.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Afficher la luminance dans l'histogramme</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <comment>body</comment>
        <translation>Trace la répartition de la luminosité sur tous les canaux : tons sombres à gauche, tons clairs à droite.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher la part de rouge dans l'histogramme</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <comment>body</comment>
        <translation>Trace dans l'histogramme la répartition des valeurs de rouge de l'image.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l'histogramme cumulé</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <comment>body</comment>
        <translation>Chaque point montre la part des pixels aussi sombres ou plus sombres ; la courbe monte de gauche à droite jusqu'à 100 %.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>Filtres IA</translation>
    </message>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres d'amélioration</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres panorama</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annuler la combinaison</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combiner maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Préréglage A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Préréglage B</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Premier préréglage de la combinaison</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Second préréglage de la combinaison</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Résultat de la combinaison</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n'est sélectionné actuellement</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>De très nombreux préréglages sont actifs pour le navigateur. Voulez-vous vraiment les faire calculer ?</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht geschrieben werden:</source>
        <translation>Le préréglage n'a pas pu être écrit :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vexo</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image d'origine</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Faut-il créer la galerie à la taille de l'aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir l'emplacement d'enregistrement</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d'images à calculer</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules complémentaires :</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>intensité globale</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensité du préréglage choisi</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Préréglage : un clic l'applique à l'image</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <comment>body</comment>
        <translation>La vignette montre votre image avec ce préréglage ; un clic en reprend le post-traitement, que vous pouvez ensuite ajuster dans le panneau de post-traitement.</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Calculer tous les préréglages en galerie</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <comment>body</comment>
        <translation>Calcule votre image avec chaque préréglage et montre tous les résultats côte à côte, pour que vous puissiez les comparer et en choisir un.</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s'est produite : lisez le journal ou continuez.</translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Temps restant estimé : </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>en cours d'estimation</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt den Wert ein.</source>
        <translation>Faites glisser ou défilez pour régler la valeur.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ ein.</source>
        <translation>Faites glisser ou défilez pour régler « %1 ».</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: wählt zwischen „%1“ und „%2“.</source>
        <translation>Faites glisser ou défilez pour choisir entre « %1 » et « %2 ».</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ zwischen „%2“ und „%3“ ein.</source>
        <translation>Faites glisser ou défilez pour régler « %1 » entre « %2 » et « %3 ».</translation>
    </message>
    <message>
        <source>Ein Doppelklick stellt den Startwert wieder her.</source>
        <translation>Un double-clic rétablit la valeur de départ.</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l'interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Couleur de l'interface</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choisir la couleur de l'interface</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Interface claire</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Commandes arrondies</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>thème clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>thème arrondi</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Abandonner les modifications du style</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer le style</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Suppression d'un point d'annulation</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d'annulation ?</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d'annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d'annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponible(s)</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n'y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n'a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n'a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible ne suffit pas.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Abendlicht</source>
        <translation>Lumière du soir</translation>
    </message>
    <message>
        <source>Analoger Film</source>
        <translation>Film argentique</translation>
    </message>
    <message>
        <source>Brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Monde de rêve</translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation>Vaste paysage</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout retirer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>retirer</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer uniquement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Tout inverser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>en bas de la liste</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>0 Uhr</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Aquarell Pinselstriche</source>
        <translation>Coups de pinceau aquarelle</translation>
    </message>
    <message>
        <source>Aufhellung</source>
        <translation>Éclaircissement</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l'exposition</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Réduction du bruit (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Réduction du bruit : taches de couleur</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Réduction du bruit de luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Réduction du bruit de luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance iterativ (HD)</source>
        <translation>Réduction itérative du bruit de luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Lücken füllen</source>
        <translation>Réduction du bruit : combler les trous</translation>
    </message>
    <message>
        <source>Entrauschen Median</source>
        <translation>Réduction du bruit médiane</translation>
    </message>
    <message>
        <source>Entrauschen MinMax</source>
        <translation>Réduction du bruit min/max</translation>
    </message>
    <message>
        <source>Entrauschen Mittelwert</source>
        <translation>Réduction du bruit par moyenne</translation>
    </message>
    <message>
        <source>Entrauschen Varianz</source>
        <translation>Réduction du bruit par variance</translation>
    </message>
    <message>
        <source>Entrauschen iterativ</source>
        <translation>Réduction itérative du bruit</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Dynamique des couleurs</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithmisch)</source>
        <translation>Courbes des canaux de couleur (logarithmiques)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>Farbstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feu d'artifice</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Fotoanteil</source>
        <translation>Part de la photo</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Gradationskurve (HSL)</source>
        <translation>Courbe tonale (TSL)</translation>
    </message>
    <message>
        <source>Gradationskurve (HSV)</source>
        <translation>Courbe tonale (TSV)</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithmisch)</source>
        <translation>Courbe tonale (logarithmique)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Grautoleranz</source>
        <translation>Tolérance des gris</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Größenverlauf</source>
        <translation>Dégradé de taille</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité, contraste, gamma</translation>
    </message>
    <message>
        <source>Helligkeitsfaltung</source>
        <translation>Repli de la luminosité</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Protection de la luminosité</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mappage tonal itératif : brillance</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mappage tonal itératif : contraste</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>KI Blaue Schatten</source>
        <translation>IA ombres bleues</translation>
    </message>
    <message>
        <source>KI Details</source>
        <translation>IA détails</translation>
    </message>
    <message>
        <source>KI Dunst entfernen</source>
        <translation>IA suppression de la brume</translation>
    </message>
    <message>
        <source>KI Entrauschen</source>
        <translation>IA réduction du bruit</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 1</source>
        <translation>IA réduction du bruit, qualité 1</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 2</source>
        <translation>IA réduction du bruit, qualité 2</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 3</source>
        <translation>IA réduction du bruit, qualité 3</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 4</source>
        <translation>IA réduction du bruit, qualité 4</translation>
    </message>
    <message>
        <source>KI Farbalterung</source>
        <translation>IA vieillissement des couleurs</translation>
    </message>
    <message>
        <source>KI Farbbalance</source>
        <translation>IA balance des couleurs</translation>
    </message>
    <message>
        <source>KI Glamour</source>
        <translation>IA glamour</translation>
    </message>
    <message>
        <source>KI HDR Kontrast</source>
        <translation>IA contraste HDR</translation>
    </message>
    <message>
        <source>KI JPG Artefakte entfernen</source>
        <translation>IA suppression des artefacts JPEG</translation>
    </message>
    <message>
        <source>KI Kompression</source>
        <translation>IA compression</translation>
    </message>
    <message>
        <source>KI Kunstwerk 2</source>
        <translation>IA œuvre 2</translation>
    </message>
    <message>
        <source>KI Kunstwerk 5</source>
        <translation>IA œuvre 5</translation>
    </message>
    <message>
        <source>KI Kunstwerk 6</source>
        <translation>IA œuvre 6</translation>
    </message>
    <message>
        <source>KI Kunstwerk 9</source>
        <translation>IA œuvre 9</translation>
    </message>
    <message>
        <source>KI Landschaft Herbst</source>
        <translation>IA paysage : automne</translation>
    </message>
    <message>
        <source>KI Landschaft Infrarot Purpur</source>
        <translation>IA paysage : infrarouge pourpre</translation>
    </message>
    <message>
        <source>KI Landschaft SW zu Farbe</source>
        <translation>IA paysage : noir et blanc vers couleur</translation>
    </message>
    <message>
        <source>KI Landschaft Sonnenuntergang</source>
        <translation>IA paysage : coucher de soleil</translation>
    </message>
    <message>
        <source>KI Landschaft Winter</source>
        <translation>IA paysage : hiver</translation>
    </message>
    <message>
        <source>KI Mikrodetails</source>
        <translation>IA micro-détails</translation>
    </message>
    <message>
        <source>KI Mikrodetails schärfen</source>
        <translation>IA netteté des micro-détails</translation>
    </message>
    <message>
        <source>KI Märchen</source>
        <translation>IA conte de fées</translation>
    </message>
    <message>
        <source>KI Optimieren</source>
        <translation>IA optimisation</translation>
    </message>
    <message>
        <source>KI Schärfen</source>
        <translation>IA netteté</translation>
    </message>
    <message>
        <source>KI Sonnenlicht</source>
        <translation>IA lumière du soleil</translation>
    </message>
    <message>
        <source>KI Tag zu Nacht</source>
        <translation>IA jour vers nuit</translation>
    </message>
    <message>
        <source>Kaffeeflecken</source>
        <translation>Taches de café</translation>
    </message>
    <message>
        <source>Kantenhärte</source>
        <translation>Dureté des bords</translation>
    </message>
    <message>
        <source>Kantenschwelle</source>
        <translation>Seuil des contours</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Leuchtweite</source>
        <translation>Portée de la lueur</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Régler lumière/ombre</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <source>Lichtfleck</source>
        <translation>Tache de lumière</translation>
    </message>
    <message>
        <source>Lichtintensität</source>
        <translation>Intensité de la lumière</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Peinture de lumière</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Direction de la lumière</translation>
    </message>
    <message>
        <source>Lichtstruktur</source>
        <translation>Structure de la lumière</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Force de la lumière</translation>
    </message>
    <message>
        <source>Lichtsättigung</source>
        <translation>Saturation de la lumière</translation>
    </message>
    <message>
        <source>Linienempfindlichkeit</source>
        <translation>Sensibilité des lignes</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction de l'objectif</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter de la luminance</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque : détails</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque : part de bleu</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque : part de vert</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque : part de rouge</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque : teinte</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque : courbe tonale</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque : tons chair</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque : hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque : luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque : min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque : tons moyens</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque : zones sans détails</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque : ombres</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque : saturation</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Retirer le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Mittelwertanteil</source>
        <translation>Part de la moyenne</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire le brouillard</translation>
    </message>
    <message>
        <source>Nebelband</source>
        <translation>Bande de brouillard</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Couleur du brouillard</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>Posterisierung</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (automatique)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Schwarzpunkt Blau</source>
        <translation>Point noir bleu</translation>
    </message>
    <message>
        <source>Schwarzpunkt Grün</source>
        <translation>Point noir vert</translation>
    </message>
    <message>
        <source>Schwarzpunkt Rot</source>
        <translation>Point noir rouge</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfebereich</source>
        <translation>Zone nette</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Netteté de chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté de luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Netteté de luminance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Netteté de luminance (UHD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance maskiert (HD)</source>
        <translation>Netteté de luminance masquée (HD)</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les reflets</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Poussière</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Strichanzahl</source>
        <translation>Nombre de traits</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Taille des traits</translation>
    </message>
    <message>
        <source>Strichlänge</source>
        <translation>Longueur des traits</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tafelfarbe</source>
        <translation>Couleur du tableau</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mappage tonal : constance des couleurs</translation>
    </message>
    <message>
        <source>Tonemapping Gradient Luminanz</source>
        <translation>Mappage tonal : gradient de luminance</translation>
    </message>
    <message>
        <source>Tonemapping Intensität</source>
        <translation>Mappage tonal : intensité</translation>
    </message>
    <message>
        <source>Tonemapping Kontrastexponent</source>
        <translation>Mappage tonal : exposant de contraste</translation>
    </message>
    <message>
        <source>Tonemapping Luminanz Mittelwertgradient</source>
        <translation>Mappage tonal : gradient moyen de luminance</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert exponentiell</source>
        <translation>Mappage tonal : moyenne exponentielle</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert linear</source>
        <translation>Mappage tonal : moyenne linéaire</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert logarithmisch</source>
        <translation>Mappage tonal : moyenne logarithmique</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Mappage tonal : différence de moyenne</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Mappage tonal : Retinex</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage tonal : sigmoïde</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient Luminanz</source>
        <translation>Mappage tonal : gradient de luminance constant</translation>
    </message>
    <message>
        <source>Tonstruktur</source>
        <translation>Structure tonale</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Verlaufstönung</source>
        <translation>Virage en dégradé</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Réduire le flou de bougé (couleur)</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weißpunkt Blau</source>
        <translation>Point blanc bleu</translation>
    </message>
    <message>
        <source>Weißpunkt Grün</source>
        <translation>Point blanc vert</translation>
    </message>
    <message>
        <source>Weißpunkt Rot</source>
        <translation>Point blanc rouge</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Wunderkerze</source>
        <translation>Cierge magique</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>point noir/blanc automatique</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>manueller RGB Schwarz/Weißpunkt</source>
        <translation>point noir/blanc RVB manuel</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>point noir/blanc manuel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Ölbild</source>
        <translation>Peinture à l'huile</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Peinture à l'huile</translation>
    </message>
    <message>
        <source>stop:0.00 #0f0f0f, stop:1.00 #efefef</source>
        <translation>stop:0.00 #0f0f0f, stop:1.00 #efefef</translation>
    </message>
    <message>
        <source>tooltip Geometrie</source>
        <translation>Zone de l'image sur laquelle le filtre agit</translation>
    </message>
    <message>
        <source>tooltip Layer Effekt</source>
        <translation>Mode de fusion du résultat du filtre avec l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 1</source>
        <translation>Mappage tonal : constance des couleurs – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 2</source>
        <translation>Mappage tonal : constance des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 3</source>
        <translation>Mappage tonal : constance des couleurs – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 4</source>
        <translation>Mappage tonal : constance des couleurs – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 5</source>
        <translation>Mappage tonal : constance des couleurs – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex spline 1</source>
        <translation>Mappage tonal : constance des couleurs – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 1</source>
        <translation>Mappage tonal : Retinex – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 2</source>
        <translation>Mappage tonal : Retinex – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 3</source>
        <translation>Mappage tonal : Retinex – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 4</source>
        <translation>Mappage tonal : Retinex – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 5</source>
        <translation>Mappage tonal : Retinex – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex spline 1</source>
        <translation>Mappage tonal : Retinex – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 1</source>
        <translation>Mappage tonal itératif : contraste – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 2</source>
        <translation>Mappage tonal itératif : contraste – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 3</source>
        <translation>Mappage tonal itératif : contraste – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 4</source>
        <translation>Mappage tonal itératif : contraste – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 5</source>
        <translation>Mappage tonal itératif : contraste – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast spline 1</source>
        <translation>Mappage tonal itératif : contraste – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 1</source>
        <translation>Mappage tonal itératif : brillance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 2</source>
        <translation>Mappage tonal itératif : brillance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 3</source>
        <translation>Mappage tonal itératif : brillance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 4</source>
        <translation>Mappage tonal itératif : brillance – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 5</source>
        <translation>Mappage tonal itératif : brillance – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance spline 1</source>
        <translation>Mappage tonal itératif : brillance – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 1</source>
        <translation>Masque : détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 2</source>
        <translation>Masque : détails – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 3</source>
        <translation>Masque : détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 4</source>
        <translation>Masque : détails – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 5</source>
        <translation>Masque : détails – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 1</source>
        <translation>Masque : luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 2</source>
        <translation>Masque : luminance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 3</source>
        <translation>Masque : luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 4</source>
        <translation>Masque : luminance – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 5</source>
        <translation>Masque : luminance – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 1</source>
        <translation>Masque : saturation – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 2</source>
        <translation>Masque : saturation – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 3</source>
        <translation>Masque : saturation – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 4</source>
        <translation>Masque : saturation – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 5</source>
        <translation>Masque : saturation – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 1</source>
        <translation>Masque : teinte – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 2</source>
        <translation>Masque : teinte – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 3</source>
        <translation>Masque : teinte – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 4</source>
        <translation>Masque : teinte – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 5</source>
        <translation>Masque : teinte – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor color 1</source>
        <translation>Masque : teinte – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 1</source>
        <translation>Masque : hautes lumières – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 2</source>
        <translation>Masque : hautes lumières – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 3</source>
        <translation>Masque : hautes lumières – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 4</source>
        <translation>Masque : hautes lumières – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 5</source>
        <translation>Masque : hautes lumières – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 1</source>
        <translation>Masque : ombres – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 2</source>
        <translation>Masque : ombres – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 3</source>
        <translation>Masque : ombres – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 4</source>
        <translation>Masque : ombres – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 5</source>
        <translation>Masque : ombres – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 1</source>
        <translation>Masque : part de rouge – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 2</source>
        <translation>Masque : part de rouge – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 3</source>
        <translation>Masque : part de rouge – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 4</source>
        <translation>Masque : part de rouge – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 5</source>
        <translation>Masque : part de rouge – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 1</source>
        <translation>Masque : part de vert – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 2</source>
        <translation>Masque : part de vert – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 3</source>
        <translation>Masque : part de vert – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 4</source>
        <translation>Masque : part de vert – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 5</source>
        <translation>Masque : part de vert – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 1</source>
        <translation>Masque : part de bleu – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 2</source>
        <translation>Masque : part de bleu – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 3</source>
        <translation>Masque : part de bleu – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 4</source>
        <translation>Masque : part de bleu – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 5</source>
        <translation>Masque : part de bleu – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 1</source>
        <translation>Masque : min/max – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 2</source>
        <translation>Masque : min/max – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 3</source>
        <translation>Masque : min/max – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 4</source>
        <translation>Masque : min/max – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 5</source>
        <translation>Masque : min/max – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 6</source>
        <translation>Masque : min/max – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 1</source>
        <translation>Masque : courbe tonale – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 2</source>
        <translation>Masque : courbe tonale – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 3</source>
        <translation>Masque : courbe tonale – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 4</source>
        <translation>Masque : courbe tonale – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation spline 1</source>
        <translation>Masque : courbe tonale – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 1</source>
        <translation>Masque : tons moyens – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 2</source>
        <translation>Masque : tons moyens – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 3</source>
        <translation>Masque : tons moyens – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 4</source>
        <translation>Masque : tons moyens – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 5</source>
        <translation>Masque : tons moyens – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 1</source>
        <translation>Masque : zones sans détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 2</source>
        <translation>Masque : zones sans détails – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 3</source>
        <translation>Masque : zones sans détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 4</source>
        <translation>Masque : zones sans détails – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 5</source>
        <translation>Masque : zones sans détails – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 1</source>
        <translation>Masque : tons chair – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 2</source>
        <translation>Masque : tons chair – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 3</source>
        <translation>Masque : tons chair – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 4</source>
        <translation>Masque : tons chair – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 1</source>
        <translation>Réduction du bruit : taches de couleur – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 2</source>
        <translation>Réduction du bruit : taches de couleur – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds spline 1</source>
        <translation>Réduction du bruit : taches de couleur – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 1</source>
        <translation>Réduction du bruit (bandes) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 2</source>
        <translation>Réduction du bruit (bandes) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding spline 1</source>
        <translation>Réduction du bruit (bandes) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 1</source>
        <translation>Réduction du bruit de luminance (HD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 2</source>
        <translation>Réduction du bruit de luminance (HD) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD spline 1</source>
        <translation>Réduction du bruit de luminance (HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 1</source>
        <translation>Netteté de chrominance (HD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 2</source>
        <translation>Netteté de chrominance (HD) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen spline 1</source>
        <translation>Netteté de chrominance (HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 1</source>
        <translation>Netteté de luminance (HD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 2</source>
        <translation>Netteté de luminance (HD) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen spline 1</source>
        <translation>Netteté de luminance (HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 1</source>
        <translation>Réduire le flou de bougé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 2</source>
        <translation>Réduire le flou de bougé – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 3</source>
        <translation>Réduire le flou de bougé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 4</source>
        <translation>Réduire le flou de bougé – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 5</source>
        <translation>Réduire le flou de bougé – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 6</source>
        <translation>Réduire le flou de bougé – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 7</source>
        <translation>Réduire le flou de bougé – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 1</source>
        <translation>Réduire le flou de bougé (couleur) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 2</source>
        <translation>Réduire le flou de bougé (couleur) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 3</source>
        <translation>Réduire le flou de bougé (couleur) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 4</source>
        <translation>Réduire le flou de bougé (couleur) – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 5</source>
        <translation>Réduire le flou de bougé (couleur) – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 6</source>
        <translation>Réduire le flou de bougé (couleur) – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 7</source>
        <translation>Réduire le flou de bougé (couleur) – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 1</source>
        <translation>Érosion – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 2</source>
        <translation>Érosion – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode spline 1</source>
        <translation>Érosion – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 1</source>
        <translation>Dilatation – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 2</source>
        <translation>Dilatation – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate spline 1</source>
        <translation>Dilatation – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen slider 1</source>
        <translation>Renforcer la netteté – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen spline 1</source>
        <translation>Renforcer la netteté – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection slider 1</source>
        <translation>Correction de l'objectif – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection position 1</source>
        <translation>Correction de l'objectif – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 1</source>
        <translation>Rotation – angle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 2</source>
        <translation>Rotation – torsion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 3</source>
        <translation>Rotation – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate position 1</source>
        <translation>Rotation – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 1</source>
        <translation>Dissolution – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 2</source>
        <translation>Dissolution – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 3</source>
        <translation>Dissolution – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 1</source>
        <translation>Conversion en niveaux de gris – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 2</source>
        <translation>Conversion en niveaux de gris – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 3</source>
        <translation>Conversion en niveaux de gris – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 4</source>
        <translation>Conversion en niveaux de gris – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 5</source>
        <translation>Conversion en niveaux de gris – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 6</source>
        <translation>Conversion en niveaux de gris – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 1</source>
        <translation>Luminosité dynamique – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 2</source>
        <translation>Luminosité dynamique – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 1</source>
        <translation>Ajouter du grain – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 2</source>
        <translation>Ajouter du grain – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain spline 1</source>
        <translation>Ajouter du grain – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 1</source>
        <translation>point noir/blanc manuel – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 2</source>
        <translation>point noir/blanc manuel – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 1</source>
        <translation>Régler l'exposition – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 2</source>
        <translation>Régler l'exposition – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 1</source>
        <translation>Normaliser – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 2</source>
        <translation>Normaliser – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog slider 1</source>
        <translation>Réduire le brouillard – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 1</source>
        <translation>Récupérer les reflets – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 2</source>
        <translation>Récupérer les reflets – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 3</source>
        <translation>Récupérer les reflets – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 1</source>
        <translation>Contraste de luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 2</source>
        <translation>Contraste de luminance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 3</source>
        <translation>Contraste de luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast spline 1</source>
        <translation>Contraste de luminance – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW slider 1</source>
        <translation>point noir/blanc pondéré – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 1</source>
        <translation>Luminosité, contraste, gamma – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 2</source>
        <translation>Luminosité, contraste, gamma – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 3</source>
        <translation>Luminosité, contraste, gamma – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools spline 1</source>
        <translation>Luminosité, contraste, gamma – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 1</source>
        <translation>Régler lumière/ombre – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 2</source>
        <translation>Régler lumière/ombre – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 3</source>
        <translation>Régler lumière/ombre – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 4</source>
        <translation>Régler lumière/ombre – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 1</source>
        <translation>Contraste doux – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 2</source>
        <translation>Contraste doux – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast spline 1</source>
        <translation>Contraste doux – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 1</source>
        <translation>Détails doux – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 2</source>
        <translation>Détails doux – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail spline 1</source>
        <translation>Détails doux – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 1</source>
        <translation>Contraste local – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 2</source>
        <translation>Contraste local – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast spline 1</source>
        <translation>Contraste local – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange spline 1</source>
        <translation>Courbe tonale – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 1</source>
        <translation>corriger les aberrations chromatiques – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 2</source>
        <translation>corriger les aberrations chromatiques – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 1</source>
        <translation>Transformation RVB (automatique) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 2</source>
        <translation>Transformation RVB (automatique) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 1</source>
        <translation>Transformation RVB – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 2</source>
        <translation>Transformation RVB – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 3</source>
        <translation>Transformation RVB – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 4</source>
        <translation>Transformation RVB – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 5</source>
        <translation>Transformation RVB – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 6</source>
        <translation>Transformation RVB – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 7</source>
        <translation>Transformation RVB – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 8</source>
        <translation>Transformation RVB – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 9</source>
        <translation>Transformation RVB – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance slider 1</source>
        <translation>Dynamique des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance spline 1</source>
        <translation>Dynamique des couleurs – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity slider 1</source>
        <translation>Éclat des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity spline 1</source>
        <translation>Éclat des couleurs – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature slider 1</source>
        <translation>Température de couleur – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature spline 1</source>
        <translation>Température de couleur – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 1</source>
        <translation>Courbes des canaux de couleur – rouge selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 2</source>
        <translation>Courbes des canaux de couleur – vert selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 3</source>
        <translation>Courbes des canaux de couleur – bleu selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime slider 1</source>
        <translation>Moment de la journée – heure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime spline 1</source>
        <translation>Moment de la journée – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 1</source>
        <translation>Mappage tonal : différence de moyenne – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 2</source>
        <translation>Mappage tonal : différence de moyenne – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 3</source>
        <translation>Mappage tonal : différence de moyenne – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 4</source>
        <translation>Mappage tonal : différence de moyenne – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 5</source>
        <translation>Mappage tonal : différence de moyenne – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff spline 1</source>
        <translation>Mappage tonal : différence de moyenne – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 1</source>
        <translation>Mappage tonal : moyenne logarithmique – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 2</source>
        <translation>Mappage tonal : moyenne logarithmique – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 3</source>
        <translation>Mappage tonal : moyenne logarithmique – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 4</source>
        <translation>Mappage tonal : moyenne logarithmique – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 5</source>
        <translation>Mappage tonal : moyenne logarithmique – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog spline 1</source>
        <translation>Mappage tonal : moyenne logarithmique – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 1</source>
        <translation>Mappage tonal : moyenne linéaire – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 2</source>
        <translation>Mappage tonal : moyenne linéaire – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 3</source>
        <translation>Mappage tonal : moyenne linéaire – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 4</source>
        <translation>Mappage tonal : moyenne linéaire – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 5</source>
        <translation>Mappage tonal : moyenne linéaire – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin spline 1</source>
        <translation>Mappage tonal : moyenne linéaire – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 1</source>
        <translation>Mappage tonal : moyenne exponentielle – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 2</source>
        <translation>Mappage tonal : moyenne exponentielle – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 3</source>
        <translation>Mappage tonal : moyenne exponentielle – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 4</source>
        <translation>Mappage tonal : moyenne exponentielle – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 5</source>
        <translation>Mappage tonal : moyenne exponentielle – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp spline 1</source>
        <translation>Mappage tonal : moyenne exponentielle – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 1</source>
        <translation>Mappage tonal : exposant de contraste – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 2</source>
        <translation>Mappage tonal : exposant de contraste – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 3</source>
        <translation>Mappage tonal : exposant de contraste – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 4</source>
        <translation>Mappage tonal : exposant de contraste – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 5</source>
        <translation>Mappage tonal : exposant de contraste – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal spline 1</source>
        <translation>Mappage tonal : exposant de contraste – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 1</source>
        <translation>Mappage tonal : intensité – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 2</source>
        <translation>Mappage tonal : intensité – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 3</source>
        <translation>Mappage tonal : intensité – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 4</source>
        <translation>Mappage tonal : intensité – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 5</source>
        <translation>Mappage tonal : intensité – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense spline 1</source>
        <translation>Mappage tonal : intensité – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 1</source>
        <translation>Mappage tonal : gradient de luminance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 2</source>
        <translation>Mappage tonal : gradient de luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 3</source>
        <translation>Mappage tonal : gradient de luminance – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 4</source>
        <translation>Mappage tonal : gradient de luminance – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 5</source>
        <translation>Mappage tonal : gradient de luminance – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum spline 1</source>
        <translation>Mappage tonal : gradient de luminance – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 1</source>
        <translation>Mappage tonal : gradient de luminance constant – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 2</source>
        <translation>Mappage tonal : gradient de luminance constant – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 3</source>
        <translation>Mappage tonal : gradient de luminance constant – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 4</source>
        <translation>Mappage tonal : gradient de luminance constant – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 5</source>
        <translation>Mappage tonal : gradient de luminance constant – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum spline 1</source>
        <translation>Mappage tonal : gradient de luminance constant – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 1</source>
        <translation>Mappage tonal : sigmoïde – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 2</source>
        <translation>Mappage tonal : sigmoïde – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 3</source>
        <translation>Mappage tonal : sigmoïde – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 4</source>
        <translation>Mappage tonal : sigmoïde – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 5</source>
        <translation>Mappage tonal : sigmoïde – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid spline 1</source>
        <translation>Mappage tonal : sigmoïde – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 1</source>
        <translation>Mappage tonal : gradient moyen de luminance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 2</source>
        <translation>Mappage tonal : gradient moyen de luminance – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 3</source>
        <translation>Mappage tonal : gradient moyen de luminance – compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 4</source>
        <translation>Mappage tonal : gradient moyen de luminance – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 5</source>
        <translation>Mappage tonal : gradient moyen de luminance – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad spline 1</source>
        <translation>Mappage tonal : gradient moyen de luminance – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 1</source>
        <translation>Netteté de luminance (UHD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 2</source>
        <translation>Netteté de luminance (UHD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen spline 1</source>
        <translation>Netteté de luminance (UHD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 1</source>
        <translation>Netteté de luminance (U2HD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 2</source>
        <translation>Netteté de luminance (U2HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen spline 1</source>
        <translation>Netteté de luminance (U2HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 1</source>
        <translation>Netteté de luminance masquée (HD) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 2</source>
        <translation>Netteté de luminance masquée (HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 3</source>
        <translation>Netteté de luminance masquée (HD) – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 4</source>
        <translation>Netteté de luminance masquée (HD) – lisser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 5</source>
        <translation>Netteté de luminance masquée (HD) – ajouter de la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 6</source>
        <translation>Netteté de luminance masquée (HD) – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 7</source>
        <translation>Netteté de luminance masquée (HD) – afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen spline 1</source>
        <translation>Netteté de luminance masquée (HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage slider 1</source>
        <translation>Réduction du bruit par moyenne – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage spline 1</source>
        <translation>Réduction du bruit par moyenne – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian slider 1</source>
        <translation>Réduction du bruit médiane – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian spline 1</source>
        <translation>Réduction du bruit médiane – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax slider 1</source>
        <translation>Réduction du bruit min/max – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax spline 1</source>
        <translation>Réduction du bruit min/max – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 1</source>
        <translation>Réduction du bruit : combler les trous – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 2</source>
        <translation>Réduction du bruit : combler les trous – itérations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 3</source>
        <translation>Réduction du bruit : combler les trous – part de la moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill spline 1</source>
        <translation>Réduction du bruit : combler les trous – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 1</source>
        <translation>Réduction du bruit par variance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 2</source>
        <translation>Réduction du bruit par variance – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance spline 1</source>
        <translation>Réduction du bruit par variance – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 1</source>
        <translation>Réduction itérative du bruit – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 2</source>
        <translation>Réduction itérative du bruit – itérations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 3</source>
        <translation>Réduction itérative du bruit – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative spline 1</source>
        <translation>Réduction itérative du bruit – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 1</source>
        <translation>Réduction du bruit de luminance (UHD) – netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 2</source>
        <translation>Réduction du bruit de luminance (UHD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD spline 1</source>
        <translation>Réduction du bruit de luminance (UHD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 1</source>
        <translation>Réduction du bruit de luminance (U2HD) – netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 2</source>
        <translation>Réduction du bruit de luminance (U2HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD spline 1</source>
        <translation>Réduction du bruit de luminance (U2HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 1</source>
        <translation>Réduction itérative du bruit de luminance (HD) – netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 2</source>
        <translation>Réduction itérative du bruit de luminance (HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 3</source>
        <translation>Réduction itérative du bruit de luminance (HD) – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD spline 1</source>
        <translation>Réduction itérative du bruit de luminance (HD) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 1</source>
        <translation>point noir/blanc RVB manuel – point noir rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 2</source>
        <translation>point noir/blanc RVB manuel – point blanc rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 3</source>
        <translation>point noir/blanc RVB manuel – point noir vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 4</source>
        <translation>point noir/blanc RVB manuel – point blanc vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 5</source>
        <translation>point noir/blanc RVB manuel – point noir bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 6</source>
        <translation>point noir/blanc RVB manuel – point blanc bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 1</source>
        <translation>Filtre polarisant – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 2</source>
        <translation>Filtre polarisant – hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 3</source>
        <translation>Filtre polarisant – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 1</source>
        <translation>Pastel – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 2</source>
        <translation>Pastel – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 3</source>
        <translation>Pastel – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange spline 1</source>
        <translation>Courbe tonale (logarithmique) – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSLLagrange spline 1</source>
        <translation>Courbe tonale (TSL) – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSVLagrange spline 1</source>
        <translation>Courbe tonale (TSV) – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 1</source>
        <translation>Courbes des canaux de couleur (logarithmiques) – rouge selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 2</source>
        <translation>Courbes des canaux de couleur (logarithmiques) – vert selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 3</source>
        <translation>Courbes des canaux de couleur (logarithmiques) – bleu selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 1</source>
        <translation>Mise au point – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 2</source>
        <translation>Mise au point – zone nette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus position 1</source>
        <translation>Mise au point – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint slider 1</source>
        <translation>Peinture à l'huile – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 1</source>
        <translation>Bande de brouillard – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 2</source>
        <translation>Bande de brouillard – largeur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 3</source>
        <translation>Bande de brouillard – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 4</source>
        <translation>Bande de brouillard – protection de la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog line 1</source>
        <translation>Bande de brouillard – dégradé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog color 1</source>
        <translation>Bande de brouillard – couleur du brouillard</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 1</source>
        <translation>Dessin au crayon – finesse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 2</source>
        <translation>Dessin au crayon – épaisseur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint spline 1</source>
        <translation>Dessin au crayon – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 1</source>
        <translation>Dessin aux crayons de couleur – finesse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 2</source>
        <translation>Dessin aux crayons de couleur – épaisseur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint spline 1</source>
        <translation>Dessin aux crayons de couleur – courbe tonale selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 1</source>
        <translation>Peinture de lumière – force de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 2</source>
        <translation>Peinture de lumière – seuil des contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 3</source>
        <translation>Peinture de lumière – saturation de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 4</source>
        <translation>Peinture de lumière – portée de la lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 5</source>
        <translation>Peinture de lumière – part de la photo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 1</source>
        <translation>Bande dessinée – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 2</source>
        <translation>Bande dessinée – sensibilité des lignes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 3</source>
        <translation>Bande dessinée – repli de la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 4</source>
        <translation>Bande dessinée – postérisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint color 1</source>
        <translation>Bande dessinée – couleur des lignes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 1</source>
        <translation>Peinture à l'huile – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 2</source>
        <translation>Peinture à l'huile – profondeur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 3</source>
        <translation>Peinture à l'huile – tolérance des gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild position 1</source>
        <translation>Peinture à l'huile – direction de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 1</source>
        <translation>Coups de pinceau – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 2</source>
        <translation>Coups de pinceau – passages</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 3</source>
        <translation>Coups de pinceau – taille du pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 4</source>
        <translation>Coups de pinceau – épaisseur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 5</source>
        <translation>Coups de pinceau – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 6</source>
        <translation>Coups de pinceau – cire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush position 1</source>
        <translation>Coups de pinceau – direction de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 1</source>
        <translation>Coups de pinceau aquarelle – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 2</source>
        <translation>Coups de pinceau aquarelle – passages</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 3</source>
        <translation>Coups de pinceau aquarelle – épaisseur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 4</source>
        <translation>Coups de pinceau aquarelle – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 5</source>
        <translation>Coups de pinceau aquarelle – dégradé de taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 6</source>
        <translation>Coups de pinceau aquarelle – diffusion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 7</source>
        <translation>Coups de pinceau aquarelle – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 1</source>
        <translation>Dessin à la craie – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 2</source>
        <translation>Dessin à la craie – dureté des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 3</source>
        <translation>Dessin à la craie – taille des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 4</source>
        <translation>Dessin à la craie – éclaircissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 5</source>
        <translation>Dessin à la craie – arrière-plan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint color 1</source>
        <translation>Dessin à la craie – couleur du tableau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 1</source>
        <translation>Hachures – nombre de traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 2</source>
        <translation>Hachures – longueur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 3</source>
        <translation>Hachures – inclinaison</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 4</source>
        <translation>Hachures – épaisseur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 1</source>
        <translation>Structure tonale – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 2</source>
        <translation>Structure tonale – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 3</source>
        <translation>Structure tonale – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 4</source>
        <translation>Structure tonale – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 5</source>
        <translation>Structure tonale – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 6</source>
        <translation>Structure tonale – ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 7</source>
        <translation>Structure tonale – hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone spline 1</source>
        <translation>Structure tonale – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 1</source>
        <translation>Virage en dégradé – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 2</source>
        <translation>Virage en dégradé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 3</source>
        <translation>Virage en dégradé – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 4</source>
        <translation>Virage en dégradé – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 5</source>
        <translation>Virage en dégradé – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 6</source>
        <translation>Virage en dégradé – ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 7</source>
        <translation>Virage en dégradé – hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone spline 1</source>
        <translation>Virage en dégradé – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 1</source>
        <translation>Poussière – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 2</source>
        <translation>Poussière – nombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 3</source>
        <translation>Poussière – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 4</source>
        <translation>Poussière – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 5</source>
        <translation>Poussière – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust position 1</source>
        <translation>Poussière – décalage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 1</source>
        <translation>Structure de la lumière – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 2</source>
        <translation>Structure de la lumière – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 3</source>
        <translation>Structure de la lumière – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 4</source>
        <translation>Structure de la lumière – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight position 1</source>
        <translation>Structure de la lumière – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight spline 1</source>
        <translation>Structure de la lumière – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 1</source>
        <translation>Lueur – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 2</source>
        <translation>Lueur – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 3</source>
        <translation>Lueur – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 4</source>
        <translation>Lueur – intensité de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 5</source>
        <translation>Lueur – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 6</source>
        <translation>Lueur – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow position 1</source>
        <translation>Lueur – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow spline 1</source>
        <translation>Lueur – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 1</source>
        <translation>Tache de lumière – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 2</source>
        <translation>Tache de lumière – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 3</source>
        <translation>Tache de lumière – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 4</source>
        <translation>Tache de lumière – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 5</source>
        <translation>Tache de lumière – atténuation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot position 1</source>
        <translation>Tache de lumière – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot color 1</source>
        <translation>Tache de lumière – couleur de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 1</source>
        <translation>Taches de café – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 2</source>
        <translation>Taches de café – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 3</source>
        <translation>Taches de café – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 4</source>
        <translation>Taches de café – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 5</source>
        <translation>Taches de café – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 6</source>
        <translation>Taches de café – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 7</source>
        <translation>Taches de café – diffusion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee position 1</source>
        <translation>Taches de café – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 1</source>
        <translation>Feu d'artifice – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 2</source>
        <translation>Feu d'artifice – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 3</source>
        <translation>Feu d'artifice – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 4</source>
        <translation>Feu d'artifice – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 5</source>
        <translation>Feu d'artifice – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 6</source>
        <translation>Feu d'artifice – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 7</source>
        <translation>Feu d'artifice – diffusion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework position 1</source>
        <translation>Feu d'artifice – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 1</source>
        <translation>Cierge magique – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 2</source>
        <translation>Cierge magique – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 3</source>
        <translation>Cierge magique – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 4</source>
        <translation>Cierge magique – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 5</source>
        <translation>Cierge magique – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 6</source>
        <translation>Cierge magique – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 7</source>
        <translation>Cierge magique – diffusion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler position 1</source>
        <translation>Cierge magique – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts slider 1</source>
        <translation>IA suppression des artefacts JPEG – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts spline 1</source>
        <translation>IA suppression des artefacts JPEG – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight slider 1</source>
        <translation>IA jour vers nuit – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight spline 1</source>
        <translation>IA jour vers nuit – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize slider 1</source>
        <translation>IA optimisation – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize spline 1</source>
        <translation>IA optimisation – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight slider 1</source>
        <translation>IA lumière du soleil – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight spline 1</source>
        <translation>IA lumière du soleil – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress slider 1</source>
        <translation>IA compression – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress spline 1</source>
        <translation>IA compression – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails slider 1</source>
        <translation>IA micro-détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails spline 1</source>
        <translation>IA micro-détails – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen slider 1</source>
        <translation>IA netteté – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen spline 1</source>
        <translation>IA netteté – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise slider 1</source>
        <translation>IA réduction du bruit – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise spline 1</source>
        <translation>IA réduction du bruit – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour slider 1</source>
        <translation>IA glamour – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour spline 1</source>
        <translation>IA glamour – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails slider 1</source>
        <translation>IA détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails spline 1</source>
        <translation>IA détails – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance slider 1</source>
        <translation>IA balance des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance spline 1</source>
        <translation>IA balance des couleurs – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge slider 1</source>
        <translation>IA vieillissement des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge spline 1</source>
        <translation>IA vieillissement des couleurs – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow slider 1</source>
        <translation>IA ombres bleues – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow spline 1</source>
        <translation>IA ombres bleues – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast slider 1</source>
        <translation>IA contraste HDR – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast spline 1</source>
        <translation>IA contraste HDR – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze slider 1</source>
        <translation>IA suppression de la brume – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze spline 1</source>
        <translation>IA suppression de la brume – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 1</source>
        <translation>IA paysage : automne – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 2</source>
        <translation>IA paysage : automne – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 3</source>
        <translation>IA paysage : automne – dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 4</source>
        <translation>IA paysage : automne – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn spline 1</source>
        <translation>IA paysage : automne – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 1</source>
        <translation>IA paysage : noir et blanc vers couleur – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 2</source>
        <translation>IA paysage : noir et blanc vers couleur – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 3</source>
        <translation>IA paysage : noir et blanc vers couleur – dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 4</source>
        <translation>IA paysage : noir et blanc vers couleur – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col spline 1</source>
        <translation>IA paysage : noir et blanc vers couleur – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 1</source>
        <translation>IA paysage : infrarouge pourpre – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 2</source>
        <translation>IA paysage : infrarouge pourpre – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 3</source>
        <translation>IA paysage : infrarouge pourpre – dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 4</source>
        <translation>IA paysage : infrarouge pourpre – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple spline 1</source>
        <translation>IA paysage : infrarouge pourpre – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 1</source>
        <translation>IA paysage : coucher de soleil – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 2</source>
        <translation>IA paysage : coucher de soleil – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 3</source>
        <translation>IA paysage : coucher de soleil – dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 4</source>
        <translation>IA paysage : coucher de soleil – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset spline 1</source>
        <translation>IA paysage : coucher de soleil – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 1</source>
        <translation>IA paysage : hiver – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 2</source>
        <translation>IA paysage : hiver – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 3</source>
        <translation>IA paysage : hiver – dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 4</source>
        <translation>IA paysage : hiver – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter spline 1</source>
        <translation>IA paysage : hiver – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 1</source>
        <translation>IA œuvre 2 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 2</source>
        <translation>IA œuvre 2 – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 3</source>
        <translation>IA œuvre 2 – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 4</source>
        <translation>IA œuvre 2 – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 5</source>
        <translation>IA œuvre 2 – pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 1</source>
        <translation>IA œuvre 5 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 2</source>
        <translation>IA œuvre 5 – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 3</source>
        <translation>IA œuvre 5 – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 4</source>
        <translation>IA œuvre 5 – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 5</source>
        <translation>IA œuvre 5 – pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 1</source>
        <translation>IA œuvre 6 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 2</source>
        <translation>IA œuvre 6 – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 3</source>
        <translation>IA œuvre 6 – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 4</source>
        <translation>IA œuvre 6 – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 5</source>
        <translation>IA œuvre 6 – pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 1</source>
        <translation>IA œuvre 9 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 2</source>
        <translation>IA œuvre 9 – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 3</source>
        <translation>IA œuvre 9 – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 4</source>
        <translation>IA œuvre 9 – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 5</source>
        <translation>IA œuvre 9 – pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 1</source>
        <translation>IA conte de fées – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 2</source>
        <translation>IA conte de fées – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 3</source>
        <translation>IA conte de fées – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 4</source>
        <translation>IA conte de fées – couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 1</source>
        <translation>IA netteté des micro-détails – niveau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 2</source>
        <translation>IA netteté des micro-détails – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen spline 1</source>
        <translation>IA netteté des micro-détails – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 slider 1</source>
        <translation>IA réduction du bruit, qualité 1 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 spline 1</source>
        <translation>IA réduction du bruit, qualité 1 – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 slider 1</source>
        <translation>IA réduction du bruit, qualité 2 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 spline 1</source>
        <translation>IA réduction du bruit, qualité 2 – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 slider 1</source>
        <translation>IA réduction du bruit, qualité 3 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 spline 1</source>
        <translation>IA réduction du bruit, qualité 3 – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 slider 1</source>
        <translation>IA réduction du bruit, qualité 4 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 spline 1</source>
        <translation>IA réduction du bruit, qualité 4 – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Grain argentique (TSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Grain argentique (TSV)</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Dynamique des couleurs (intelligente)</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Grain fractal (TSL)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Grain fractal (TSV)</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Masque : protéger les tons chair</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Masque : couleurs du ciel</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Masque : artefacts JPEG</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque : dégradé</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque : vignette</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Masque : vert végétal</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>Ajouter une micro-structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 1</source>
        <translation>Masque : dégradé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 2</source>
        <translation>Masque : dégradé – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 3</source>
        <translation>Masque : dégradé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient line 1</source>
        <translation>Masque : dégradé – dégradé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 1</source>
        <translation>Masque : vignette – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 2</source>
        <translation>Masque : vignette – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 3</source>
        <translation>Masque : vignette – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette position 1</source>
        <translation>Masque : vignette – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 1</source>
        <translation>Masque : protéger les tons chair – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 2</source>
        <translation>Masque : protéger les tons chair – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 3</source>
        <translation>Masque : protéger les tons chair – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 4</source>
        <translation>Masque : protéger les tons chair – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 1</source>
        <translation>Masque : couleurs du ciel – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 2</source>
        <translation>Masque : couleurs du ciel – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 3</source>
        <translation>Masque : couleurs du ciel – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 4</source>
        <translation>Masque : couleurs du ciel – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky position 1</source>
        <translation>Masque : couleurs du ciel – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 1</source>
        <translation>Masque : vert végétal – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 2</source>
        <translation>Masque : vert végétal – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 3</source>
        <translation>Masque : vert végétal – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 4</source>
        <translation>Masque : vert végétal – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 1</source>
        <translation>Masque : artefacts JPEG – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 2</source>
        <translation>Masque : artefacts JPEG – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 3</source>
        <translation>Masque : artefacts JPEG – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 4</source>
        <translation>Masque : artefacts JPEG – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 5</source>
        <translation>Masque : artefacts JPEG – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 1</source>
        <translation>Ajouter une micro-structure – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 2</source>
        <translation>Ajouter une micro-structure – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 3</source>
        <translation>Ajouter une micro-structure – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 4</source>
        <translation>Ajouter une micro-structure – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 5</source>
        <translation>Ajouter une micro-structure – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 6</source>
        <translation>Ajouter une micro-structure – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 7</source>
        <translation>Ajouter une micro-structure – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 8</source>
        <translation>Ajouter une micro-structure – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 9</source>
        <translation>Ajouter une micro-structure – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 1</source>
        <translation>Grain fractal – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 2</source>
        <translation>Grain fractal – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 3</source>
        <translation>Grain fractal – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain spline 1</source>
        <translation>Grain fractal – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 1</source>
        <translation>Grain argentique – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 2</source>
        <translation>Grain argentique – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 3</source>
        <translation>Grain argentique – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 4</source>
        <translation>Grain argentique – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain spline 1</source>
        <translation>Grain argentique – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain color 1</source>
        <translation>Grain argentique – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 1</source>
        <translation>Grain fractal (TSV) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 2</source>
        <translation>Grain fractal (TSV) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 3</source>
        <translation>Grain fractal (TSV) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain spline 1</source>
        <translation>Grain fractal (TSV) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 1</source>
        <translation>Grain fractal (TSL) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 2</source>
        <translation>Grain fractal (TSL) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 3</source>
        <translation>Grain fractal (TSL) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain spline 1</source>
        <translation>Grain fractal (TSL) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 1</source>
        <translation>Grain argentique (TSV) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 2</source>
        <translation>Grain argentique (TSV) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 3</source>
        <translation>Grain argentique (TSV) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 4</source>
        <translation>Grain argentique (TSV) – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain spline 1</source>
        <translation>Grain argentique (TSV) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain color 1</source>
        <translation>Grain argentique (TSV) – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 1</source>
        <translation>Grain argentique (TSL) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 2</source>
        <translation>Grain argentique (TSL) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 3</source>
        <translation>Grain argentique (TSL) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 4</source>
        <translation>Grain argentique (TSL) – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain spline 1</source>
        <translation>Grain argentique (TSL) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain color 1</source>
        <translation>Grain argentique (TSL) – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance slider 1</source>
        <translation>Dynamique des couleurs (intelligente) – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance spline 1</source>
        <translation>Dynamique des couleurs (intelligente) – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 1</source>
        <translation>Lueur Kirlian – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 2</source>
        <translation>Lueur Kirlian – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 3</source>
        <translation>Lueur Kirlian – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 4</source>
        <translation>Lueur Kirlian – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 5</source>
        <translation>Lueur Kirlian – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 6</source>
        <translation>Lueur Kirlian – détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 7</source>
        <translation>Lueur Kirlian – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian color 1</source>
        <translation>Lueur Kirlian – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 1</source>
        <translation>Kaléidoscope – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 2</source>
        <translation>Kaléidoscope – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 3</source>
        <translation>Kaléidoscope – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 4</source>
        <translation>Kaléidoscope – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop position 1</source>
        <translation>Kaléidoscope – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 1</source>
        <translation>Reflet – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 2</source>
        <translation>Reflet – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 3</source>
        <translation>Reflet – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection position 1</source>
        <translation>Reflet – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 1</source>
        <translation>Ciel étoilé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 2</source>
        <translation>Ciel étoilé – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 3</source>
        <translation>Ciel étoilé – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars color 1</source>
        <translation>Ciel étoilé – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars position 1</source>
        <translation>Ciel étoilé – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 1</source>
        <translation>Distorsion en vagues – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 2</source>
        <translation>Distorsion en vagues – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 3</source>
        <translation>Distorsion en vagues – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 4</source>
        <translation>Distorsion en vagues – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 5</source>
        <translation>Distorsion en vagues – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort spline 1</source>
        <translation>Distorsion en vagues – masquage selon la valeur tonale</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 1</source>
        <translation>Mappage tonal itératif IA 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 1</source>
        <translation>Mappage tonal itératif IA 1 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 2</source>
        <translation>Mappage tonal itératif IA 1 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 3</source>
        <translation>Mappage tonal itératif IA 1 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 4</source>
        <translation>Mappage tonal itératif IA 1 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 5</source>
        <translation>Mappage tonal itératif IA 1 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 spline 1</source>
        <translation>Mappage tonal itératif IA 1 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 2</source>
        <translation>Mappage tonal itératif IA 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 1</source>
        <translation>Mappage tonal itératif IA 2 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 2</source>
        <translation>Mappage tonal itératif IA 2 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 3</source>
        <translation>Mappage tonal itératif IA 2 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 4</source>
        <translation>Mappage tonal itératif IA 2 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 5</source>
        <translation>Mappage tonal itératif IA 2 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 spline 1</source>
        <translation>Mappage tonal itératif IA 2 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 3</source>
        <translation>Mappage tonal itératif IA 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 1</source>
        <translation>Mappage tonal itératif IA 3 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 2</source>
        <translation>Mappage tonal itératif IA 3 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 3</source>
        <translation>Mappage tonal itératif IA 3 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 4</source>
        <translation>Mappage tonal itératif IA 3 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 5</source>
        <translation>Mappage tonal itératif IA 3 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 spline 1</source>
        <translation>Mappage tonal itératif IA 3 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 4</source>
        <translation>Mappage tonal itératif IA 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 1</source>
        <translation>Mappage tonal itératif IA 4 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 2</source>
        <translation>Mappage tonal itératif IA 4 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 3</source>
        <translation>Mappage tonal itératif IA 4 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 4</source>
        <translation>Mappage tonal itératif IA 4 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 5</source>
        <translation>Mappage tonal itératif IA 4 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 spline 1</source>
        <translation>Mappage tonal itératif IA 4 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U1</source>
        <translation>Mappage tonal itératif IA U1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 1</source>
        <translation>Mappage tonal itératif IA U1 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 2</source>
        <translation>Mappage tonal itératif IA U1 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 3</source>
        <translation>Mappage tonal itératif IA U1 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 4</source>
        <translation>Mappage tonal itératif IA U1 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 5</source>
        <translation>Mappage tonal itératif IA U1 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 spline 1</source>
        <translation>Mappage tonal itératif IA U1 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U2</source>
        <translation>Mappage tonal itératif IA U2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 1</source>
        <translation>Mappage tonal itératif IA U2 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 2</source>
        <translation>Mappage tonal itératif IA U2 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 3</source>
        <translation>Mappage tonal itératif IA U2 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 4</source>
        <translation>Mappage tonal itératif IA U2 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 5</source>
        <translation>Mappage tonal itératif IA U2 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 spline 1</source>
        <translation>Mappage tonal itératif IA U2 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U3</source>
        <translation>Mappage tonal itératif IA U3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 1</source>
        <translation>Mappage tonal itératif IA U3 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 2</source>
        <translation>Mappage tonal itératif IA U3 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 3</source>
        <translation>Mappage tonal itératif IA U3 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 4</source>
        <translation>Mappage tonal itératif IA U3 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 5</source>
        <translation>Mappage tonal itératif IA U3 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 spline 1</source>
        <translation>Mappage tonal itératif IA U3 – masquage</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U4</source>
        <translation>Mappage tonal itératif IA U4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 1</source>
        <translation>Mappage tonal itératif IA U4 – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 2</source>
        <translation>Mappage tonal itératif IA U4 – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 3</source>
        <translation>Mappage tonal itératif IA U4 – compression des lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 4</source>
        <translation>Mappage tonal itératif IA U4 – macro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 5</source>
        <translation>Mappage tonal itératif IA U4 – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 spline 1</source>
        <translation>Mappage tonal itératif IA U4 – masquage</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Netteté par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 1</source>
        <translation>Netteté par gradient – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 2</source>
        <translation>Netteté par gradient – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 3</source>
        <translation>Netteté par gradient – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 4</source>
        <translation>Netteté par gradient – protection de la luminosité</translation>
    </message>
    <message>
        <source>Detailmodulation</source>
        <translation>Modulation des détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 5</source>
        <translation>Netteté par gradient – modulation des détails</translation>
    </message>
    <message>
        <source>Farbton erhalten</source>
        <translation>Conserver la teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 6</source>
        <translation>Netteté par gradient – conserver la teinte</translation>
    </message>
    <message>
        <source>Lokale Kernel-Schärfung</source>
        <translation>Netteté par noyau local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 1</source>
        <translation>Netteté par noyau local – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 2</source>
        <translation>Netteté par noyau local – force</translation>
    </message>
    <message>
        <source>Wertschutz</source>
        <translation>Protection des valeurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 3</source>
        <translation>Netteté par noyau local – protection des valeurs</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 4</source>
        <translation>Netteté par noyau local – pondération</translation>
    </message>
    <message>
        <source>Entrauschen (HD)</source>
        <translation>Débruitage (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 1</source>
        <translation>Débruitage (HD) – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 2</source>
        <translation>Débruitage (HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD spline 1</source>
        <translation>Débruitage (HD) – masquage</translation>
    </message>
    <message>
        <source>Entrauschen (UHD)</source>
        <translation>Débruitage (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 1</source>
        <translation>Débruitage (UHD) – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 2</source>
        <translation>Débruitage (UHD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD spline 1</source>
        <translation>Débruitage (UHD) – masquage</translation>
    </message>
    <message>
        <source>Entrauschen (U2HD)</source>
        <translation>Débruitage (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 1</source>
        <translation>Débruitage (U2HD) – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 2</source>
        <translation>Débruitage (U2HD) – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD spline 1</source>
        <translation>Débruitage (U2HD) – masquage</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz maskiert</source>
        <translation>Débruitage de luminance masqué</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 1</source>
        <translation>Débruitage de luminance masqué – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 2</source>
        <translation>Débruitage de luminance masqué – qualité</translation>
    </message>
    <message>
        <source>Maskenstärke</source>
        <translation>Force du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 3</source>
        <translation>Débruitage de luminance masqué – force du masque</translation>
    </message>
    <message>
        <source>Maskenglättung</source>
        <translation>Lissage du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 4</source>
        <translation>Débruitage de luminance masqué – lissage du masque</translation>
    </message>
    <message>
        <source>Maskenhelligkeit</source>
        <translation>Luminosité du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 5</source>
        <translation>Débruitage de luminance masqué – luminosité du masque</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 6</source>
        <translation>Débruitage de luminance masqué – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 7</source>
        <translation>Débruitage de luminance masqué – afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD spline 1</source>
        <translation>Débruitage de luminance masqué – masquage</translation>
    </message>
    <message>
        <source>JPG Artefakte entfernen maskiert</source>
        <translation>Suppression masquée des artefacts JPEG</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 1</source>
        <translation>Suppression masquée des artefacts JPEG – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 2</source>
        <translation>Suppression masquée des artefacts JPEG – qualité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 3</source>
        <translation>Suppression masquée des artefacts JPEG – force du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 4</source>
        <translation>Suppression masquée des artefacts JPEG – lissage du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 5</source>
        <translation>Suppression masquée des artefacts JPEG – luminosité du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 6</source>
        <translation>Suppression masquée des artefacts JPEG – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 7</source>
        <translation>Suppression masquée des artefacts JPEG – afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD spline 1</source>
        <translation>Suppression masquée des artefacts JPEG – masquage</translation>
    </message>
    <message>
        <source>Entrauschen Farbe</source>
        <translation>Débruitage des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 1</source>
        <translation>Débruitage des couleurs – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 2</source>
        <translation>Débruitage des couleurs – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor spline 1</source>
        <translation>Débruitage des couleurs – masquage</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz glätten</source>
        <translation>Débruitage par lissage de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 1</source>
        <translation>Débruitage par lissage de luminance – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 2</source>
        <translation>Débruitage par lissage de luminance – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten spline 1</source>
        <translation>Débruitage par lissage de luminance – masquage</translation>
    </message>
    <message>
        <source>Entrauschen Struktur wiederherstellen</source>
        <translation>Débruitage avec récupération de structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 1</source>
        <translation>Débruitage avec récupération de structure – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 2</source>
        <translation>Débruitage avec récupération de structure – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover spline 1</source>
        <translation>Débruitage avec récupération de structure – masquage</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Renforcer les détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 1</source>
        <translation>Renforcer les détails – rayon</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 2</source>
        <translation>Renforcer les détails – détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 3</source>
        <translation>Renforcer les détails – micro-détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance spline 1</source>
        <translation>Renforcer les détails – masquage</translation>
    </message>
    <message>
        <source>Farbdetails verstärken</source>
        <translation>Renforcer les détails de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 1</source>
        <translation>Renforcer les détails de couleur – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 2</source>
        <translation>Renforcer les détails de couleur – détail</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Micro-contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 3</source>
        <translation>Renforcer les détails de couleur – micro-contraste</translation>
    </message>
    <message>
        <source>Zielfarbe</source>
        <translation>Couleur cible</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance color 1</source>
        <translation>Renforcer les détails de couleur – couleur cible</translation>
    </message>
    <message>
        <source>Künstlerische Details</source>
        <translation>Détails artistiques</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 1</source>
        <translation>Détails artistiques – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 2</source>
        <translation>Détails artistiques – détail</translation>
    </message>
    <message>
        <source>Bild glätten</source>
        <translation>Lisser l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 1</source>
        <translation>Lisser l'image – rayon</translation>
    </message>
    <message>
        <source>Kantenschärfe</source>
        <translation>Netteté des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 2</source>
        <translation>Lisser l'image – netteté des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth spline 1</source>
        <translation>Lisser l'image – masquage</translation>
    </message>
    <message>
        <source>Farbkanäle glätten</source>
        <translation>Lisser les canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 1</source>
        <translation>Lisser les canaux de couleur – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 2</source>
        <translation>Lisser les canaux de couleur – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 3</source>
        <translation>Lisser les canaux de couleur – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 4</source>
        <translation>Lisser les canaux de couleur – bleu</translation>
    </message>
    <message>
        <source>Streulicht</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 1</source>
        <translation>Voile lumineux – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 2</source>
        <translation>Voile lumineux – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare spline 1</source>
        <translation>Voile lumineux – masquage</translation>
    </message>
    <message>
        <source>Gauß Weichzeichner</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth slider 1</source>
        <translation>Flou gaussien – taille</translation>
    </message>
    <message>
        <source>Gauß Sättigung glätten</source>
        <translation>Lissage gaussien de la saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth slider 1</source>
        <translation>Lissage gaussien de la saturation – taille</translation>
    </message>
    <message>
        <source>Gauß Aura</source>
        <translation>Aura gaussienne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 1</source>
        <translation>Aura gaussienne – taille</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 2</source>
        <translation>Aura gaussienne – aura</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 3</source>
        <translation>Aura gaussienne – assombrissement</translation>
    </message>
    <message>
        <source>Chroma ausgleichen</source>
        <translation>Équilibrer la chrominance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 1</source>
        <translation>Équilibrer la chrominance – force</translation>
    </message>
    <message>
        <source>Durchläufe</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 2</source>
        <translation>Équilibrer la chrominance – itérations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma spline 1</source>
        <translation>Équilibrer la chrominance – masquage</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 1</source>
        <translation>Contour local – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 2</source>
        <translation>Contour local – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour spline 1</source>
        <translation>Contour local – masquage</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 1</source>
        <translation>Contraste des couleurs – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 2</source>
        <translation>Contraste des couleurs – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast spline 1</source>
        <translation>Contraste des couleurs – masquage</translation>
    </message>
    <message>
        <source>Farbe glätten</source>
        <translation>Lisser une couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 1</source>
        <translation>Lisser une couleur – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 2</source>
        <translation>Lisser une couleur – netteté des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth color 1</source>
        <translation>Lisser une couleur – couleur cible</translation>
    </message>
    <message>
        <source>Himmel glätten</source>
        <translation>Lisser le ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 1</source>
        <translation>Lisser le ciel – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 2</source>
        <translation>Lisser le ciel – netteté des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth color 1</source>
        <translation>Lisser le ciel – couleur cible</translation>
    </message>
    <message>
        <source>Gradient HD Schärfen</source>
        <translation>Netteté HD par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 1</source>
        <translation>Netteté HD par gradient – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 2</source>
        <translation>Netteté HD par gradient – force</translation>
    </message>
    <message>
        <source>Mischung</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 3</source>
        <translation>Netteté HD par gradient – mélange</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 4</source>
        <translation>Netteté HD par gradient – inutilisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen spline 1</source>
        <translation>Netteté HD par gradient – masquage</translation>
    </message>
    <message>
        <source>Gradient weichzeichnen</source>
        <translation>Adoucissement par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 1</source>
        <translation>Adoucissement par gradient – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 2</source>
        <translation>Adoucissement par gradient – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 3</source>
        <translation>Adoucissement par gradient – mélange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 4</source>
        <translation>Adoucissement par gradient – inutilisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften spline 1</source>
        <translation>Adoucissement par gradient – masquage</translation>
    </message>
    <message>
        <source>Lokaler Kontrast maskiert</source>
        <translation>Contraste local masqué</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 1</source>
        <translation>Contraste local masqué – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 2</source>
        <translation>Contraste local masqué – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 3</source>
        <translation>Contraste local masqué – force du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 4</source>
        <translation>Contraste local masqué – lissage du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 5</source>
        <translation>Contraste local masqué – luminosité du masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 6</source>
        <translation>Contraste local masqué – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 7</source>
        <translation>Contraste local masqué – afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast spline 1</source>
        <translation>Contraste local masqué – masquage</translation>
    </message>
    <message>
        <source>Vignettierung reduzieren</source>
        <translation>Réduire le vignetage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 1</source>
        <translation>Réduire le vignetage – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 2</source>
        <translation>Réduire le vignetage – itérations</translation>
    </message>
    <message>
        <source>Bildglühen</source>
        <translation>Éclat de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 1</source>
        <translation>Éclat de l'image – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 2</source>
        <translation>Éclat de l'image – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 3</source>
        <translation>Éclat de l'image – température de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom spline 1</source>
        <translation>Éclat de l'image – masquage</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Lumière néon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 1</source>
        <translation>Lumière néon – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 2</source>
        <translation>Lumière néon – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 3</source>
        <translation>Lumière néon – assombrissement</translation>
    </message>
    <message>
        <source>Neonfarbe</source>
        <translation>Couleur néon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight color 1</source>
        <translation>Lumière néon – couleur néon</translation>
    </message>
    <message>
        <source>Original überblenden</source>
        <translation>Fondu avec l'original</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend slider 1</source>
        <translation>Fondu avec l'original – quantité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend spline 1</source>
        <translation>Fondu avec l'original – masquage</translation>
    </message>
    <message>
        <source>Farbe mischen</source>
        <translation>Mélanger une couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix slider 1</source>
        <translation>Mélanger une couleur – quantité</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Couleur de mélange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix color 1</source>
        <translation>Mélanger une couleur – couleur de mélange</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Balance des blancs locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 1</source>
        <translation>Balance des blancs locale – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 2</source>
        <translation>Balance des blancs locale – force</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Filterfarbton</source>
        <translation>Teinte du filtre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 1</source>
        <translation>Filtre de couleur – teinte du filtre</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Force du filtre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 2</source>
        <translation>Filtre de couleur – force du filtre</translation>
    </message>
    <message>
        <source>Grauanteil</source>
        <translation>Part de gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 3</source>
        <translation>Filtre de couleur – part de gris</translation>
    </message>
    <message>
        <source>Gewogener RGB Punkt</source>
        <translation>Point RVB pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 1</source>
        <translation>Point RVB pondéré – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 2</source>
        <translation>Point RVB pondéré – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 3</source>
        <translation>Point RVB pondéré – bleu</translation>
    </message>
    <message>
        <source>Halb gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir et blanc semi-pondéré</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW slider 1</source>
        <translation>Point noir et blanc semi-pondéré – écart</translation>
    </message>
    <message>
        <source>Doppelte dynamische Helligkeit</source>
        <translation>Luminosité dynamique double</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 1</source>
        <translation>Luminosité dynamique double – intensité</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 2</source>
        <translation>Luminosité dynamique double – compression</translation>
    </message>
    <message>
        <source>Farbe aufhellen</source>
        <translation>Lavis de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint slider 1</source>
        <translation>Lavis de couleur – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint spline 1</source>
        <translation>Lavis de couleur – masquage</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes slider 1</source>
        <translation>Yeux rouges – force</translation>
    </message>
    <message>
        <source>Bleichbadüberbrückung</source>
        <translation>Traitement sans blanchiment</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 1</source>
        <translation>Traitement sans blanchiment – contraste</translation>
    </message>
    <message>
        <source>Entsättigung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 2</source>
        <translation>Traitement sans blanchiment – désaturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass spline 1</source>
        <translation>Traitement sans blanchiment – masquage</translation>
    </message>
    <message>
        <source>Farbauszug</source>
        <translation>Couleur isolée</translation>
    </message>
    <message>
        <source>Graukurve</source>
        <translation>Courbe des gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity spline 1</source>
        <translation>Couleur isolée – courbe des gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity color 1</source>
        <translation>Couleur isolée – couleur cible</translation>
    </message>
    <message>
        <source>Farbauszug umgekehrt</source>
        <translation>Couleur isolée inversée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity spline 1</source>
        <translation>Couleur isolée inversée – courbe des gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity color 1</source>
        <translation>Couleur isolée inversée – couleur cible</translation>
    </message>
    <message>
        <source>Farbe Licht/Schatten</source>
        <translation>Couleur des hautes lumières et des ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 1</source>
        <translation>Couleur des hautes lumières et des ombres – hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 2</source>
        <translation>Couleur des hautes lumières et des ombres – ombres</translation>
    </message>
    <message>
        <source>RGB Normalisieren</source>
        <translation>Normaliser RVB</translation>
    </message>
    <message>
        <source>Schatten Rot</source>
        <translation>Ombres rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 1</source>
        <translation>Normaliser RVB – ombres rouges</translation>
    </message>
    <message>
        <source>Lichter Rot</source>
        <translation>Hautes lumières rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 2</source>
        <translation>Normaliser RVB – hautes lumières rouges</translation>
    </message>
    <message>
        <source>Schatten Grün</source>
        <translation>Ombres vertes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 3</source>
        <translation>Normaliser RVB – ombres vertes</translation>
    </message>
    <message>
        <source>Lichter Grün</source>
        <translation>Hautes lumières vertes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 4</source>
        <translation>Normaliser RVB – hautes lumières vertes</translation>
    </message>
    <message>
        <source>Schatten Blau</source>
        <translation>Ombres bleues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 5</source>
        <translation>Normaliser RVB – ombres bleues</translation>
    </message>
    <message>
        <source>Lichter Blau</source>
        <translation>Hautes lumières bleues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 6</source>
        <translation>Normaliser RVB – hautes lumières bleues</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Harmonie des couleurs</translation>
    </message>
    <message>
        <source>Referenzbild</source>
        <translation>Image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 1</source>
        <translation>Harmonie des couleurs – image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 2</source>
        <translation>Harmonie des couleurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 3</source>
        <translation>Harmonie des couleurs – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 4</source>
        <translation>Harmonie des couleurs – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 5</source>
        <translation>Harmonie des couleurs – saturation</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 6</source>
        <translation>Harmonie des couleurs – ciel</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 7</source>
        <translation>Harmonie des couleurs – peau</translation>
    </message>
    <message>
        <source>Farbharmonie A</source>
        <translation>Harmonie des couleurs A</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 1</source>
        <translation>Harmonie des couleurs A – image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 2</source>
        <translation>Harmonie des couleurs A – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 3</source>
        <translation>Harmonie des couleurs A – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 4</source>
        <translation>Harmonie des couleurs A – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 5</source>
        <translation>Harmonie des couleurs A – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 6</source>
        <translation>Harmonie des couleurs A – ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 7</source>
        <translation>Harmonie des couleurs A – peau</translation>
    </message>
    <message>
        <source>Farbharmonie B</source>
        <translation>Harmonie des couleurs B</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 1</source>
        <translation>Harmonie des couleurs B – image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 2</source>
        <translation>Harmonie des couleurs B – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 3</source>
        <translation>Harmonie des couleurs B – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 4</source>
        <translation>Harmonie des couleurs B – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 5</source>
        <translation>Harmonie des couleurs B – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 6</source>
        <translation>Harmonie des couleurs B – ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 7</source>
        <translation>Harmonie des couleurs B – peau</translation>
    </message>
    <message>
        <source>Farbharmonie C</source>
        <translation>Harmonie des couleurs C</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 1</source>
        <translation>Harmonie des couleurs C – image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 2</source>
        <translation>Harmonie des couleurs C – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 3</source>
        <translation>Harmonie des couleurs C – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 4</source>
        <translation>Harmonie des couleurs C – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 5</source>
        <translation>Harmonie des couleurs C – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 6</source>
        <translation>Harmonie des couleurs C – ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 7</source>
        <translation>Harmonie des couleurs C – peau</translation>
    </message>
    <message>
        <source>Farbharmonie D</source>
        <translation>Harmonie des couleurs D</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 1</source>
        <translation>Harmonie des couleurs D – image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 2</source>
        <translation>Harmonie des couleurs D – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 3</source>
        <translation>Harmonie des couleurs D – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 4</source>
        <translation>Harmonie des couleurs D – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 5</source>
        <translation>Harmonie des couleurs D – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 6</source>
        <translation>Harmonie des couleurs D – ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 7</source>
        <translation>Harmonie des couleurs D – peau</translation>
    </message>
    <message>
        <source>Helligkeit anpassen</source>
        <translation>Ajuster la luminosité</translation>
    </message>
    <message>
        <source>Helligkeit 1</source>
        <translation>Luminosité 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 1</source>
        <translation>Ajuster la luminosité – luminosité 1</translation>
    </message>
    <message>
        <source>Helligkeit 2</source>
        <translation>Luminosité 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 2</source>
        <translation>Ajuster la luminosité – luminosité 2</translation>
    </message>
    <message>
        <source>Helligkeit 3</source>
        <translation>Luminosité 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 3</source>
        <translation>Ajuster la luminosité – luminosité 3</translation>
    </message>
    <message>
        <source>Helligkeit 4</source>
        <translation>Luminosité 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 4</source>
        <translation>Ajuster la luminosité – luminosité 4</translation>
    </message>
    <message>
        <source>Helligkeit 5</source>
        <translation>Luminosité 5</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 5</source>
        <translation>Ajuster la luminosité – luminosité 5</translation>
    </message>
    <message>
        <source>Helligkeit 6</source>
        <translation>Luminosité 6</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 6</source>
        <translation>Ajuster la luminosité – luminosité 6</translation>
    </message>
    <message>
        <source>Helligkeit 7</source>
        <translation>Luminosité 7</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 7</source>
        <translation>Ajuster la luminosité – luminosité 7</translation>
    </message>
    <message>
        <source>Helligkeit 8</source>
        <translation>Luminosité 8</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 8</source>
        <translation>Ajuster la luminosité – luminosité 8</translation>
    </message>
    <message>
        <source>Licht formen</source>
        <translation>Modeleur de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 1</source>
        <translation>Modeleur de lumière – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 2</source>
        <translation>Modeleur de lumière – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner position 1</source>
        <translation>Modeleur de lumière – direction de la lumière</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Réflecteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector position 1</source>
        <translation>Réflecteur – direction de la lumière</translation>
    </message>
    <message>
        <source>Reflektorfarbe</source>
        <translation>Couleur du réflecteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector color 1</source>
        <translation>Réflecteur – couleur du réflecteur</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 1</source>
        <translation>Relief doux – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 2</source>
        <translation>Relief doux – force</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Adoucissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 3</source>
        <translation>Relief doux – adoucissement</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Teinte ajoutée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 4</source>
        <translation>Relief doux – teinte ajoutée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief position 1</source>
        <translation>Relief doux – direction de la lumière</translation>
    </message>
    <message>
        <source>Tönungsfarbe</source>
        <translation>Couleur de teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief color 1</source>
        <translation>Relief doux – couleur de teinte</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur slider 1</source>
        <translation>Flou directionnel – lueur</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur line 1</source>
        <translation>Flou directionnel – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur spline 1</source>
        <translation>Flou directionnel – masquage</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur slider 1</source>
        <translation>Flou horizontal – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur line 1</source>
        <translation>Flou horizontal – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur spline 1</source>
        <translation>Flou horizontal – masquage</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur slider 1</source>
        <translation>Flou vertical – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur line 1</source>
        <translation>Flou vertical – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur spline 1</source>
        <translation>Flou vertical – masquage</translation>
    </message>
    <message>
        <source>Richtungsschärfe</source>
        <translation>Netteté directionnelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen slider 1</source>
        <translation>Netteté directionnelle – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen line 1</source>
        <translation>Netteté directionnelle – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen spline 1</source>
        <translation>Netteté directionnelle – masquage</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>Bogenlänge</source>
        <translation>Longueur d'arc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 1</source>
        <translation>Flou radial – longueur d'arc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 2</source>
        <translation>Flou radial – rotation</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Stärkekurve</source>
        <translation>Courbe de force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia spline 1</source>
        <translation>Sépia – courbe de force</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Couleur du ton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia color 1</source>
        <translation>Sépia – couleur du ton</translation>
    </message>
    <message>
        <source>Gamma Farbe</source>
        <translation>Gamma des couleurs</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 1</source>
        <translation>Gamma des couleurs – gamma du rouge</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 2</source>
        <translation>Gamma des couleurs – gamma du vert</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma du bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 3</source>
        <translation>Gamma des couleurs – gamma du bleu</translation>
    </message>
    <message>
        <source>Sigmoid Farbe</source>
        <translation>Couleur sigmoïde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 1</source>
        <translation>Couleur sigmoïde – gamma du rouge</translation>
    </message>
    <message>
        <source>Steilheit Rot</source>
        <translation>Pente du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 2</source>
        <translation>Couleur sigmoïde – pente du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 3</source>
        <translation>Couleur sigmoïde – gamma du vert</translation>
    </message>
    <message>
        <source>Steilheit Grün</source>
        <translation>Pente du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 4</source>
        <translation>Couleur sigmoïde – pente du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 5</source>
        <translation>Couleur sigmoïde – gamma du bleu</translation>
    </message>
    <message>
        <source>Steilheit Blau</source>
        <translation>Pente du bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 6</source>
        <translation>Couleur sigmoïde – pente du bleu</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 1</source>
        <translation>Palette de couleurs – rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 2</source>
        <translation>Palette de couleurs – orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 3</source>
        <translation>Palette de couleurs – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 4</source>
        <translation>Palette de couleurs – vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 5</source>
        <translation>Palette de couleurs – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 6</source>
        <translation>Palette de couleurs – bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 7</source>
        <translation>Palette de couleurs – magenta</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 8</source>
        <translation>Palette de couleurs – rose</translation>
    </message>
    <message>
        <source>Farbpalette HSL</source>
        <translation>Palette de couleurs TSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 1</source>
        <translation>Palette de couleurs TSL – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 2</source>
        <translation>Palette de couleurs TSL – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 3</source>
        <translation>Palette de couleurs TSL – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 4</source>
        <translation>Palette de couleurs TSL – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 5</source>
        <translation>Palette de couleurs TSL – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 6</source>
        <translation>Palette de couleurs TSL – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 7</source>
        <translation>Palette de couleurs TSL – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 8</source>
        <translation>Palette de couleurs TSL – rose</translation>
    </message>
    <message>
        <source>Helligkeitspalette HSL</source>
        <translation>Palette de luminosité TSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 1</source>
        <translation>Palette de luminosité TSL – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 2</source>
        <translation>Palette de luminosité TSL – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 3</source>
        <translation>Palette de luminosité TSL – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 4</source>
        <translation>Palette de luminosité TSL – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 5</source>
        <translation>Palette de luminosité TSL – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 6</source>
        <translation>Palette de luminosité TSL – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 7</source>
        <translation>Palette de luminosité TSL – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 8</source>
        <translation>Palette de luminosité TSL – rose</translation>
    </message>
    <message>
        <source>Farbtonpalette HSL</source>
        <translation>Palette de teintes TSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 1</source>
        <translation>Palette de teintes TSL – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 2</source>
        <translation>Palette de teintes TSL – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 3</source>
        <translation>Palette de teintes TSL – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 4</source>
        <translation>Palette de teintes TSL – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 5</source>
        <translation>Palette de teintes TSL – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 6</source>
        <translation>Palette de teintes TSL – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 7</source>
        <translation>Palette de teintes TSL – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 8</source>
        <translation>Palette de teintes TSL – rose</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Spectre de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 1</source>
        <translation>Spectre de couleurs – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 2</source>
        <translation>Spectre de couleurs – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 3</source>
        <translation>Spectre de couleurs – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 4</source>
        <translation>Spectre de couleurs – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 5</source>
        <translation>Spectre de couleurs – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 6</source>
        <translation>Spectre de couleurs – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 7</source>
        <translation>Spectre de couleurs – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 8</source>
        <translation>Spectre de couleurs – rose</translation>
    </message>
    <message>
        <source>Erweitertes Farbspektrum</source>
        <translation>Spectre de couleurs étendu</translation>
    </message>
    <message>
        <source>Rot/Orange</source>
        <translation>Rouge/orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 1</source>
        <translation>Spectre de couleurs étendu – rouge/orange</translation>
    </message>
    <message>
        <source>Orange/Gelb</source>
        <translation>Orange/jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 2</source>
        <translation>Spectre de couleurs étendu – orange/jaune</translation>
    </message>
    <message>
        <source>Gelb/Grün</source>
        <translation>Jaune/vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 3</source>
        <translation>Spectre de couleurs étendu – jaune/vert</translation>
    </message>
    <message>
        <source>Grün/Cyan</source>
        <translation>Vert/cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 4</source>
        <translation>Spectre de couleurs étendu – vert/cyan</translation>
    </message>
    <message>
        <source>Cyan/Blau</source>
        <translation>Cyan/bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 5</source>
        <translation>Spectre de couleurs étendu – cyan/bleu</translation>
    </message>
    <message>
        <source>Blau/Violett</source>
        <translation>Bleu/violet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 6</source>
        <translation>Spectre de couleurs étendu – bleu/violet</translation>
    </message>
    <message>
        <source>Magenta/Rosa</source>
        <translation>Magenta/rose</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 7</source>
        <translation>Spectre de couleurs étendu – magenta/rose</translation>
    </message>
    <message>
        <source>Rosa/Rot</source>
        <translation>Rose/rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 8</source>
        <translation>Spectre de couleurs étendu – rose/rouge</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 1</source>
        <translation>Balance des couleurs – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 2</source>
        <translation>Balance des couleurs – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 3</source>
        <translation>Balance des couleurs – bleu</translation>
    </message>
    <message>
        <source>Farbkanäle tauschen</source>
        <translation>Échanger les canaux de couleur</translation>
    </message>
    <message>
        <source>Rot/Grün</source>
        <translation>Rouge/vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 1</source>
        <translation>Échanger les canaux de couleur – rouge/vert</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Rouge/bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 2</source>
        <translation>Échanger les canaux de couleur – rouge/bleu</translation>
    </message>
    <message>
        <source>Grün/Blau</source>
        <translation>Vert/bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 3</source>
        <translation>Échanger les canaux de couleur – vert/bleu</translation>
    </message>
    <message>
        <source>Chromatischer Zoom</source>
        <translation>Zoom chromatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 1</source>
        <translation>Zoom chromatique – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 2</source>
        <translation>Zoom chromatique – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 3</source>
        <translation>Zoom chromatique – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 4</source>
        <translation>Zoom chromatique – inutilisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom position 1</source>
        <translation>Zoom chromatique – centre</translation>
    </message>
    <message>
        <source>Histogramm ausgleichen</source>
        <translation>Égaliser l'histogramme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize slider 1</source>
        <translation>Égaliser l'histogramme – force</translation>
    </message>
    <message>
        <source>Schwarz/Weiß Korrektur</source>
        <translation>Correction du noir et du blanc</translation>
    </message>
    <message>
        <source>Lichter Helligkeit</source>
        <translation>Luminosité des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 1</source>
        <translation>Correction du noir et du blanc – luminosité des hautes lumières</translation>
    </message>
    <message>
        <source>Lichter Cyan/Rot</source>
        <translation>Hautes lumières cyan/rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 2</source>
        <translation>Correction du noir et du blanc – hautes lumières cyan/rouge</translation>
    </message>
    <message>
        <source>Lichter Magenta/Grün</source>
        <translation>Hautes lumières magenta/vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 3</source>
        <translation>Correction du noir et du blanc – hautes lumières magenta/vert</translation>
    </message>
    <message>
        <source>Lichter Gelb/Blau</source>
        <translation>Hautes lumières jaune/bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 4</source>
        <translation>Correction du noir et du blanc – hautes lumières jaune/bleu</translation>
    </message>
    <message>
        <source>Schatten Helligkeit</source>
        <translation>Luminosité des ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 5</source>
        <translation>Correction du noir et du blanc – luminosité des ombres</translation>
    </message>
    <message>
        <source>Schatten Cyan/Rot</source>
        <translation>Ombres cyan/rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 6</source>
        <translation>Correction du noir et du blanc – ombres cyan/rouge</translation>
    </message>
    <message>
        <source>Schatten Magenta/Grün</source>
        <translation>Ombres magenta/vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 7</source>
        <translation>Correction du noir et du blanc – ombres magenta/vert</translation>
    </message>
    <message>
        <source>Schatten Gelb/Blau</source>
        <translation>Ombres jaune/bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 8</source>
        <translation>Correction du noir et du blanc – ombres jaune/bleu</translation>
    </message>
    <message>
        <source>Tonkalibrierung</source>
        <translation>Calibrage des tons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 1</source>
        <translation>Calibrage des tons – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 2</source>
        <translation>Calibrage des tons – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 3</source>
        <translation>Calibrage des tons – bleu</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 4</source>
        <translation>Calibrage des tons – luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 5</source>
        <translation>Calibrage des tons – largeur</translation>
    </message>
    <message>
        <source>Kurven anzeigen</source>
        <translation>Afficher les courbes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 6</source>
        <translation>Calibrage des tons – afficher les courbes</translation>
    </message>
    <message>
        <source>Kalibrierfarbe</source>
        <translation>Couleur d'étalonnage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate color 1</source>
        <translation>Calibrage des tons – couleur d'étalonnage</translation>
    </message>
    <message>
        <source>Luminanz glätten</source>
        <translation>Aplanir la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 1</source>
        <translation>Aplanir la luminance – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 2</source>
        <translation>Aplanir la luminance – lissage</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 3</source>
        <translation>Aplanir la luminance – correction gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance color 1</source>
        <translation>Aplanir la luminance – couleur cible</translation>
    </message>
    <message>
        <source>Samtweich</source>
        <translation>Douceur veloutée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 1</source>
        <translation>Douceur veloutée – mélange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 2</source>
        <translation>Douceur veloutée – taille</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 3</source>
        <translation>Douceur veloutée – agrandissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 4</source>
        <translation>Douceur veloutée – écart</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth position 1</source>
        <translation>Douceur veloutée – centre</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit</source>
        <translation>Teinte, saturation et valeur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 1</source>
        <translation>Teinte, saturation et valeur – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 2</source>
        <translation>Teinte, saturation et valeur – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 3</source>
        <translation>Teinte, saturation et valeur – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL spline 1</source>
        <translation>Teinte, saturation et valeur – masquage</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit (RYB)</source>
        <translation>Teinte, saturation et valeur (RJB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 1</source>
        <translation>Teinte, saturation et valeur (RJB) – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 2</source>
        <translation>Teinte, saturation et valeur (RJB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 3</source>
        <translation>Teinte, saturation et valeur (RJB) – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL spline 1</source>
        <translation>Teinte, saturation et valeur (RJB) – masquage</translation>
    </message>
    <message>
        <source>Farbe gezielt anpassen</source>
        <translation>Ajuster une couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 1</source>
        <translation>Ajuster une couleur – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 2</source>
        <translation>Ajuster une couleur – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 3</source>
        <translation>Ajuster une couleur – luminosité</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 4</source>
        <translation>Ajuster une couleur – tolérance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL color 1</source>
        <translation>Ajuster une couleur – couleur cible</translation>
    </message>
    <message>
        <source>Farbtonverschiebung</source>
        <translation>Décalage de teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 1</source>
        <translation>Décalage de teinte – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 2</source>
        <translation>Décalage de teinte – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 3</source>
        <translation>Décalage de teinte – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 4</source>
        <translation>Décalage de teinte – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 5</source>
        <translation>Décalage de teinte – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 6</source>
        <translation>Décalage de teinte – magenta</translation>
    </message>
    <message>
        <source>Farbbelichtung</source>
        <translation>Exposition par couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 1</source>
        <translation>Exposition par couleur – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 2</source>
        <translation>Exposition par couleur – jaune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 3</source>
        <translation>Exposition par couleur – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 4</source>
        <translation>Exposition par couleur – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 5</source>
        <translation>Exposition par couleur – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 6</source>
        <translation>Exposition par couleur – magenta</translation>
    </message>
    <message>
        <source>Zentrumslicht</source>
        <translation>Lumière centrale</translation>
    </message>
    <message>
        <source>Zentrum hell</source>
        <translation>Luminosité du centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 1</source>
        <translation>Lumière centrale – luminosité du centre</translation>
    </message>
    <message>
        <source>Umgebung hell</source>
        <translation>Luminosité des alentours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 2</source>
        <translation>Lumière centrale – luminosité des alentours</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Suivre le format de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 3</source>
        <translation>Lumière centrale – suivre le format de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight position 1</source>
        <translation>Lumière centrale – centre</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Graupunkt</source>
        <translation>Point gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance color 1</source>
        <translation>Balance des blancs – point gris</translation>
    </message>
    <message>
        <source>Schwarz/Weißpunkt (Perzentil)</source>
        <translation>Point noir et blanc (percentile)</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 1</source>
        <translation>Point noir et blanc (percentile) – point noir</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Point médian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 2</source>
        <translation>Point noir et blanc (percentile) – point médian</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 3</source>
        <translation>Point noir et blanc (percentile) – point blanc</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Double contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 1</source>
        <translation>Double contour – rayon</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 2</source>
        <translation>Double contour – douceur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler spline 1</source>
        <translation>Double contour – masquage</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Supprimer les artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 1</source>
        <translation>Supprimer les artefacts – lissage</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 2</source>
        <translation>Supprimer les artefacts – niveaux</translation>
    </message>
    <message>
        <source>Farbstufen</source>
        <translation>Niveaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 3</source>
        <translation>Supprimer les artefacts – niveaux de couleur</translation>
    </message>
    <message>
        <source>Rasterung (Floyd-Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS slider 1</source>
        <translation>Tramage (Floyd-Steinberg) – force</translation>
    </message>
    <message>
        <source>Spitzlichter schützen</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 1</source>
        <translation>Protéger les hautes lumières – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 2</source>
        <translation>Protéger les hautes lumières – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 3</source>
        <translation>Protéger les hautes lumières – contraste</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 1</source>
        <translation>Contour doux – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 2</source>
        <translation>Contour doux – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour spline 1</source>
        <translation>Contour doux – masquage</translation>
    </message>
    <message>
        <source>Weicher RGB Kontrast</source>
        <translation>Contraste RVB doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 1</source>
        <translation>Contraste RVB doux – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 2</source>
        <translation>Contraste RVB doux – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast spline 1</source>
        <translation>Contraste RVB doux – masquage</translation>
    </message>
    <message>
        <source>Weiches Randlicht</source>
        <translation>Lumière de bord douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 1</source>
        <translation>Lumière de bord douce – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 2</source>
        <translation>Lumière de bord douce – force</translation>
    </message>
    <message>
        <source>Rand links</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 3</source>
        <translation>Lumière de bord douce – bord gauche</translation>
    </message>
    <message>
        <source>Rand rechts</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 4</source>
        <translation>Lumière de bord douce – bord droit</translation>
    </message>
    <message>
        <source>Rand oben</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 5</source>
        <translation>Lumière de bord douce – bord supérieur</translation>
    </message>
    <message>
        <source>Rand unten</source>
        <translation>Bord inférieur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 6</source>
        <translation>Lumière de bord douce – bord inférieur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight spline 1</source>
        <translation>Lumière de bord douce – masquage</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 1</source>
        <translation>Tilt-shift – rayon</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 2</source>
        <translation>Tilt-shift – transition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 3</source>
        <translation>Tilt-shift – température de couleur</translation>
    </message>
    <message>
        <source>Schärfeachse</source>
        <translation>Axe de netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift line 1</source>
        <translation>Tilt-shift – axe de netteté</translation>
    </message>
    <message>
        <source>Tilt Farbe</source>
        <translation>Couleur tilt</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 1</source>
        <translation>Couleur tilt – largeur de bande</translation>
    </message>
    <message>
        <source>Luminanz erhalten</source>
        <translation>Conserver la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 2</source>
        <translation>Couleur tilt – conserver la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor line 1</source>
        <translation>Couleur tilt – axe de netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor color 1</source>
        <translation>Couleur tilt – couleur de teinte</translation>
    </message>
    <message>
        <source>Tilt Gamma</source>
        <translation>Gamma tilt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 1</source>
        <translation>Gamma tilt – correction gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 2</source>
        <translation>Gamma tilt – largeur de bande</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma line 1</source>
        <translation>Gamma tilt – axe de netteté</translation>
    </message>
    <message>
        <source>Stil Buttercreme</source>
        <translation>Style crème au beurre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 1</source>
        <translation>Style crème au beurre – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 2</source>
        <translation>Style crème au beurre – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 3</source>
        <translation>Style crème au beurre – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream color 1</source>
        <translation>Style crème au beurre – couleur de teinte</translation>
    </message>
    <message>
        <source>Stil Holga</source>
        <translation>Style Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 1</source>
        <translation>Style Holga – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 2</source>
        <translation>Style Holga – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 3</source>
        <translation>Style Holga – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga position 1</source>
        <translation>Style Holga – centre</translation>
    </message>
    <message>
        <source>Stil Orton</source>
        <translation>Style Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 1</source>
        <translation>Style Orton – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 2</source>
        <translation>Style Orton – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 3</source>
        <translation>Style Orton – grain</translation>
    </message>
    <message>
        <source>Stil Lomo</source>
        <translation>Style Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 1</source>
        <translation>Style Lomo – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 2</source>
        <translation>Style Lomo – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 3</source>
        <translation>Style Lomo – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo position 1</source>
        <translation>Style Lomo – centre</translation>
    </message>
    <message>
        <source>Stil Dragan</source>
        <translation>Style Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 1</source>
        <translation>Style Dragan – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 2</source>
        <translation>Style Dragan – luminosité</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Renforcement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 3</source>
        <translation>Style Dragan – renforcement</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 4</source>
        <translation>Style Dragan – blanchiment</translation>
    </message>
    <message>
        <source>Stil Lithografie</source>
        <translation>Style tirage lith</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 1</source>
        <translation>Style tirage lith – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 2</source>
        <translation>Style tirage lith – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 3</source>
        <translation>Style tirage lith – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint color 1</source>
        <translation>Style tirage lith – couleur du ton</translation>
    </message>
    <message>
        <source>Stil Infrarot</source>
        <translation>Style infrarouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 1</source>
        <translation>Style infrarouge – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 2</source>
        <translation>Style infrarouge – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 3</source>
        <translation>Style infrarouge – grain</translation>
    </message>
    <message>
        <source>Stil High Key</source>
        <translation>Style high key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 1</source>
        <translation>Style high key – force</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 2</source>
        <translation>Style high key – contraste local</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 3</source>
        <translation>Style high key – intensité des couleurs</translation>
    </message>
    <message>
        <source>Feinkontrast</source>
        <translation>Contraste fin</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 4</source>
        <translation>Style high key – contraste fin</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 5</source>
        <translation>Style high key – éclaircissement vers le blanc</translation>
    </message>
    <message>
        <source>Stil Low Key</source>
        <translation>Style low key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 1</source>
        <translation>Style low key – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 2</source>
        <translation>Style low key – contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 3</source>
        <translation>Style low key – intensité des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 4</source>
        <translation>Style low key – contraste fin</translation>
    </message>
    <message>
        <source>Stil Crossentwicklung</source>
        <translation>Style traitement croisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 1</source>
        <translation>Style traitement croisé – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 2</source>
        <translation>Style traitement croisé – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 3</source>
        <translation>Style traitement croisé – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 4</source>
        <translation>Style traitement croisé – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 5</source>
        <translation>Style traitement croisé – grain</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Lumière de bord</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 6</source>
        <translation>Style traitement croisé – lumière de bord</translation>
    </message>
    <message>
        <source>Stil Indian Summer</source>
        <translation>Style été indien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 1</source>
        <translation>Style été indien – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 2</source>
        <translation>Style été indien – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 3</source>
        <translation>Style été indien – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 4</source>
        <translation>Style été indien – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 5</source>
        <translation>Style été indien – lueur</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Sous l'eau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater slider 1</source>
        <translation>Sous l'eau – profondeur</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 1</source>
        <translation>Mandelbrot – itérations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 2</source>
        <translation>Mandelbrot – agrandissement</translation>
    </message>
    <message>
        <source>Farbversatz</source>
        <translation>Décalage des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 3</source>
        <translation>Mandelbrot – décalage des couleurs</translation>
    </message>
    <message>
        <source>Farbbänder</source>
        <translation>Bandes de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 4</source>
        <translation>Mandelbrot – bandes de couleur</translation>
    </message>
    <message>
        <source>Farbdrehung</source>
        <translation>Rotation des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 5</source>
        <translation>Mandelbrot – rotation des couleurs</translation>
    </message>
    <message>
        <source>Kantenglättung</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 6</source>
        <translation>Mandelbrot – anticrénelage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot position 1</source>
        <translation>Mandelbrot – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot color 1</source>
        <translation>Mandelbrot – couleur</translation>
    </message>
    <message>
        <source>C64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Taille des blocs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64 slider 1</source>
        <translation>C64 – taille des blocs</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillisme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 1</source>
        <translation>Pointillisme – passes</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Couleur propre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 2</source>
        <translation>Pointillisme – couleur propre</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Similigravure</translation>
    </message>
    <message>
        <source>Zellgröße</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 1</source>
        <translation>Similigravure – taille des cellules</translation>
    </message>
    <message>
        <source>Punktstärke</source>
        <translation>Force des points</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 2</source>
        <translation>Similigravure – force des points</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Taille des points</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 3</source>
        <translation>Similigravure – taille des points</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Taille des cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 1</source>
        <translation>Cubes – taille des cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 2</source>
        <translation>Cubes – couleur propre</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 3</source>
        <translation>Cubes – espacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify spline 1</source>
        <translation>Cubes – luminosité</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 1</source>
        <translation>Ornement – densité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 2</source>
        <translation>Ornement – taille du pinceau</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 3</source>
        <translation>Ornement – amplitude</translation>
    </message>
    <message>
        <source>Kurvenanzahl</source>
        <translation>Nombre de courbes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 4</source>
        <translation>Ornement – nombre de courbes</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 5</source>
        <translation>Ornement – fréquence</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Effilement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 6</source>
        <translation>Ornement – effilement</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 7</source>
        <translation>Ornement – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament color 1</source>
        <translation>Ornement – couleur de teinte</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Mosaïque de photos</translation>
    </message>
    <message>
        <source>Kachelgröße</source>
        <translation>Taille des tuiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 1</source>
        <translation>Mosaïque de photos – taille des tuiles</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 2</source>
        <translation>Mosaïque de photos – grille</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Adaptation des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 3</source>
        <translation>Mosaïque de photos – adaptation des couleurs</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Mosaïque thématique</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 1</source>
        <translation>Mosaïque thématique – thème</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 2</source>
        <translation>Mosaïque thématique – taille des tuiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 3</source>
        <translation>Mosaïque thématique – adaptation des couleurs</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 1</source>
        <translation>Bulles – taille des cellules</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 2</source>
        <translation>Bulles – couleur propre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble position 1</source>
        <translation>Bulles – direction de la lumière</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d'air</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 1</source>
        <translation>Bulles d'air – nombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 2</source>
        <translation>Bulles d'air – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 3</source>
        <translation>Bulles d'air – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 4</source>
        <translation>Bulles d'air – dispersion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles position 1</source>
        <translation>Bulles d'air – centre</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 1</source>
        <translation>Bulles de savon – nombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 2</source>
        <translation>Bulles de savon – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 3</source>
        <translation>Bulles de savon – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 4</source>
        <translation>Bulles de savon – dispersion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles position 1</source>
        <translation>Bulles de savon – centre</translation>
    </message>
    <message>
        <source>Pop Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 1</source>
        <translation>Pop art – panneaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 2</source>
        <translation>Pop art – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 3</source>
        <translation>Pop art – saturation</translation>
    </message>
    <message>
        <source>Farbspreizung</source>
        <translation>Écart des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 4</source>
        <translation>Pop art – écart des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 5</source>
        <translation>Pop art – postérisation</translation>
    </message>
    <message>
        <source>Pop Art (RYB)</source>
        <translation>Pop art (RJB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 1</source>
        <translation>Pop art (RJB) – panneaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 2</source>
        <translation>Pop art (RJB) – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 3</source>
        <translation>Pop art (RJB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 4</source>
        <translation>Pop art (RJB) – écart des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 5</source>
        <translation>Pop art (RJB) – postérisation</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 1</source>
        <translation>Psychédélique – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 2</source>
        <translation>Psychédélique – saturation</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Changements de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 3</source>
        <translation>Psychédélique – changements de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho spline 1</source>
        <translation>Psychédélique – masquage</translation>
    </message>
    <message>
        <source>Psychedelisch (RYB)</source>
        <translation>Psychédélique (RJB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 1</source>
        <translation>Psychédélique (RJB) – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 2</source>
        <translation>Psychédélique (RJB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 3</source>
        <translation>Psychédélique (RJB) – changements de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho spline 1</source>
        <translation>Psychédélique (RJB) – masquage</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize slider 1</source>
        <translation>Postériser – niveaux</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 1</source>
        <translation>Peinture à la cire – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 2</source>
        <translation>Peinture à la cire – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint position 1</source>
        <translation>Peinture à la cire – direction de la lumière</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 1</source>
        <translation>Drapeaux – drapeau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 2</source>
        <translation>Drapeaux – force</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 1</source>
        <translation>Motif – motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 2</source>
        <translation>Motif – force</translation>
    </message>
    <message>
        <source>Motiv (Hochformat)</source>
        <translation>Motif (portrait)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 1</source>
        <translation>Motif (portrait) – motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 2</source>
        <translation>Motif (portrait) – force</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion warp</translation>
    </message>
    <message>
        <source>Strahllänge</source>
        <translation>Longueur des rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 1</source>
        <translation>Distorsion warp – longueur des rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 2</source>
        <translation>Distorsion warp – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp position 1</source>
        <translation>Distorsion warp – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp spline 1</source>
        <translation>Distorsion warp – masquage</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 1</source>
        <translation>Plastique – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 2</source>
        <translation>Plastique – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics position 1</source>
        <translation>Plastique – direction de la lumière</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 1</source>
        <translation>Bordure – douceur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 2</source>
        <translation>Bordure – largeur</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder color 1</source>
        <translation>Bordure – couleur de la bordure</translation>
    </message>
    <message>
        <source>Schwarz Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 1</source>
        <translation>Noir et blanc – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 2</source>
        <translation>Noir et blanc – seuil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite spline 1</source>
        <translation>Noir et blanc – masquage</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Solarisation des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize slider 1</source>
        <translation>Solarisation des couleurs – fréquence</translation>
    </message>
    <message>
        <source>Altern</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 1</source>
        <translation>Vieillissement – âge</translation>
    </message>
    <message>
        <source>Körnungsmuster</source>
        <translation>Motif de grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 2</source>
        <translation>Vieillissement – motif de grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging color 1</source>
        <translation>Vieillissement – couleur de teinte</translation>
    </message>
    <message>
        <source>Sinus Plasma</source>
        <translation>Plasma sinusoïdal</translation>
    </message>
    <message>
        <source>Amplitude Rot</source>
        <translation>Amplitude du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 1</source>
        <translation>Plasma sinusoïdal – amplitude du rouge</translation>
    </message>
    <message>
        <source>Frequenz 1 Rot</source>
        <translation>Fréquence 1 du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 2</source>
        <translation>Plasma sinusoïdal – fréquence 1 du rouge</translation>
    </message>
    <message>
        <source>Frequenz 2 Rot</source>
        <translation>Fréquence 2 du rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 3</source>
        <translation>Plasma sinusoïdal – fréquence 2 du rouge</translation>
    </message>
    <message>
        <source>Amplitude Grün</source>
        <translation>Amplitude du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 4</source>
        <translation>Plasma sinusoïdal – amplitude du vert</translation>
    </message>
    <message>
        <source>Frequenz 1 Grün</source>
        <translation>Fréquence 1 du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 5</source>
        <translation>Plasma sinusoïdal – fréquence 1 du vert</translation>
    </message>
    <message>
        <source>Frequenz 2 Grün</source>
        <translation>Fréquence 2 du vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 6</source>
        <translation>Plasma sinusoïdal – fréquence 2 du vert</translation>
    </message>
    <message>
        <source>Amplitude Blau</source>
        <translation>Amplitude du bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 7</source>
        <translation>Plasma sinusoïdal – amplitude du bleu</translation>
    </message>
    <message>
        <source>Frequenz 1 Blau</source>
        <translation>Fréquence 1 du bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 8</source>
        <translation>Plasma sinusoïdal – fréquence 1 du bleu</translation>
    </message>
    <message>
        <source>Frequenz 2 Blau</source>
        <translation>Fréquence 2 du bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 9</source>
        <translation>Plasma sinusoïdal – fréquence 2 du bleu</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 1</source>
        <translation>Polygones – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 2</source>
        <translation>Polygones – densité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 3</source>
        <translation>Polygones – cire</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 4</source>
        <translation>Polygones – forme</translation>
    </message>
    <message>
        <source>Umriss</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 5</source>
        <translation>Polygones – contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 6</source>
        <translation>Polygones – détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 7</source>
        <translation>Polygones – tolérance</translation>
    </message>
    <message>
        <source>Umrissfarbe</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize color 1</source>
        <translation>Polygones – couleur du contour</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 1</source>
        <translation>Décalage – horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 2</source>
        <translation>Décalage – vertical</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Vertikal Trapez</source>
        <translation>Trapèze vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 1</source>
        <translation>Trapèze – trapèze vertical</translation>
    </message>
    <message>
        <source>Horizontal Trapez</source>
        <translation>Trapèze horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 2</source>
        <translation>Trapèze – trapèze horizontal</translation>
    </message>
    <message>
        <source>Vertikal Dehnung</source>
        <translation>Étirement vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 3</source>
        <translation>Trapèze – étirement vertical</translation>
    </message>
    <message>
        <source>Horizontal Dehnung</source>
        <translation>Étirement horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 4</source>
        <translation>Trapèze – étirement horizontal</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror slider 1</source>
        <translation>Miroir horizontal – effet miroir</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror position 1</source>
        <translation>Miroir horizontal – axe</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror slider 1</source>
        <translation>Miroir vertical – effet miroir</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror position 1</source>
        <translation>Miroir vertical – axe</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l'horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 1</source>
        <translation>Redresser l'horizon – inclinaison</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 2</source>
        <translation>Redresser l'horizon – zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon position 1</source>
        <translation>Redresser l'horizon – centre</translation>
    </message>
    <message>
        <source>Bilderrahmen</source>
        <translation>Cadre photo</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Taille de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame slider 1</source>
        <translation>Cadre photo – taille de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame position 1</source>
        <translation>Cadre photo – centre</translation>
    </message>
    <message>
        <source>Motivrahmen</source>
        <translation>Cadre à motif</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 1</source>
        <translation>Cadre à motif – tuiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 2</source>
        <translation>Cadre à motif – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 3</source>
        <translation>Cadre à motif – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 4</source>
        <translation>Cadre à motif – luminosité</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 5</source>
        <translation>Cadre à motif – flou</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 6</source>
        <translation>Cadre à motif – taille de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 7</source>
        <translation>Cadre à motif – inutilisé</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Vertikal Neigung</source>
        <translation>Inclinaison verticale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 1</source>
        <translation>Perspective – inclinaison verticale</translation>
    </message>
    <message>
        <source>Horizontal Neigung</source>
        <translation>Inclinaison horizontale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 2</source>
        <translation>Perspective – inclinaison horizontale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 3</source>
        <translation>Perspective – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective position 1</source>
        <translation>Perspective – centre</translation>
    </message>
    <message>
        <source>Scherung</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Horizontal Scherung</source>
        <translation>Cisaillement horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 1</source>
        <translation>Cisaillement – cisaillement horizontal</translation>
    </message>
    <message>
        <source>Vertikal Scherung</source>
        <translation>Cisaillement vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 2</source>
        <translation>Cisaillement – cisaillement vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 3</source>
        <translation>Cisaillement – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor position 1</source>
        <translation>Cisaillement – centre</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 1</source>
        <translation>Étirer – étirement horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 2</source>
        <translation>Étirer – étirement vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 3</source>
        <translation>Étirer – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch position 1</source>
        <translation>Étirer – centre</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 1</source>
        <translation>Aimant – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 2</source>
        <translation>Aimant – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 3</source>
        <translation>Aimant – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet position 1</source>
        <translation>Aimant – centre</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Décaler les canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 1</source>
        <translation>Décaler les canaux de couleur – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 2</source>
        <translation>Décaler les canaux de couleur – rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 3</source>
        <translation>Décaler les canaux de couleur – vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 4</source>
        <translation>Décaler les canaux de couleur – bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove position 1</source>
        <translation>Décaler les canaux de couleur – centre</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 1</source>
        <translation>Airbag – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 2</source>
        <translation>Airbag – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag position 1</source>
        <translation>Airbag – centre</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Structure de verre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 1</source>
        <translation>Structure de verre – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 2</source>
        <translation>Structure de verre – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct position 1</source>
        <translation>Structure de verre – direction de la lumière</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 1</source>
        <translation>Tourbillon – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 2</source>
        <translation>Tourbillon – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 3</source>
        <translation>Tourbillon – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl position 1</source>
        <translation>Tourbillon – centre</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime slider 1</source>
        <translation>Saison – période de l'année</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 1</source>
        <translation>Éclair – épaisseur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 2</source>
        <translation>Éclair – intensité</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 3</source>
        <translation>Éclair – ramification</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 4</source>
        <translation>Éclair – aura</translation>
    </message>
    <message>
        <source>Zittern</source>
        <translation>Tremblement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 5</source>
        <translation>Éclair – tremblement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 6</source>
        <translation>Éclair – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash line 1</source>
        <translation>Éclair – tracé</translation>
    </message>
    <message>
        <source>Blitzfarbe</source>
        <translation>Couleur de l'éclair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash color 1</source>
        <translation>Éclair – couleur de l'éclair</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 1</source>
        <translation>Feu – lissage</translation>
    </message>
    <message>
        <source>Flammenlänge</source>
        <translation>Longueur des flammes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 2</source>
        <translation>Feu – longueur des flammes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 3</source>
        <translation>Feu – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 4</source>
        <translation>Feu – netteté</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 5</source>
        <translation>Feu – vent</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 6</source>
        <translation>Feu – turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 7</source>
        <translation>Feu – inutilisé</translation>
    </message>
    <message>
        <source>Flammenfarbe</source>
        <translation>Couleur des flammes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire color 1</source>
        <translation>Feu – couleur des flammes</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 1</source>
        <translation>Fumée – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 2</source>
        <translation>Fumée – inutilisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 3</source>
        <translation>Fumée – densité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 4</source>
        <translation>Fumée – vent</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 5</source>
        <translation>Fumée – poussée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 6</source>
        <translation>Fumée – turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 7</source>
        <translation>Fumée – variante</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Couleur de la fumée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke color 1</source>
        <translation>Fumée – couleur de la fumée</translation>
    </message>
    <message>
        <source>Weiches Kirlian Leuchten</source>
        <translation>Lueur Kirlian douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 1</source>
        <translation>Lueur Kirlian douce – lissage</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 2</source>
        <translation>Lueur Kirlian douce – longueur</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>Intensité du champ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 3</source>
        <translation>Lueur Kirlian douce – intensité du champ</translation>
    </message>
    <message>
        <source>Fließendes Kirlian Leuchten</source>
        <translation>Lueur Kirlian fluide</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 1</source>
        <translation>Lueur Kirlian fluide – lissage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 2</source>
        <translation>Lueur Kirlian fluide – longueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 3</source>
        <translation>Lueur Kirlian fluide – intensité du champ</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 1</source>
        <translation>Lune – taille</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 2</source>
        <translation>Lune – phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 3</source>
        <translation>Lune – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 4</source>
        <translation>Lune – couleur</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 5</source>
        <translation>Lune – halo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon position 1</source>
        <translation>Lune – position</translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation>Reflet d'objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 1</source>
        <translation>Reflet d'objectif – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 2</source>
        <translation>Reflet d'objectif – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 3</source>
        <translation>Reflet d'objectif – forme</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 4</source>
        <translation>Reflet d'objectif – rayons</translation>
    </message>
    <message>
        <source>Strahlstärke</source>
        <translation>Force des rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 5</source>
        <translation>Reflet d'objectif – force des rayons</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare position 1</source>
        <translation>Reflet d'objectif – source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare color 1</source>
        <translation>Reflet d'objectif – couleur de la lumière</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Lueur d'objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 1</source>
        <translation>Lueur d'objectif – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 2</source>
        <translation>Lueur d'objectif – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 3</source>
        <translation>Lueur d'objectif – forme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 4</source>
        <translation>Lueur d'objectif – rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 5</source>
        <translation>Lueur d'objectif – force des rayons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow position 1</source>
        <translation>Lueur d'objectif – source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow color 1</source>
        <translation>Lueur d'objectif – couleur de la lumière</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 1</source>
        <translation>Pluie – densité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 2</source>
        <translation>Pluie – longueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 3</source>
        <translation>Pluie – inclinaison</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 4</source>
        <translation>Pluie – transparence</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 1</source>
        <translation>Neige – densité</translation>
    </message>
    <message>
        <source>Flockengröße</source>
        <translation>Taille des flocons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 2</source>
        <translation>Neige – taille des flocons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 3</source>
        <translation>Neige – luminosité</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 1</source>
        <translation>Arc-en-ciel – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 2</source>
        <translation>Arc-en-ciel – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 3</source>
        <translation>Arc-en-ciel – largeur de bande</translation>
    </message>
    <message>
        <source>Linkes Ende</source>
        <translation>Extrémité gauche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 4</source>
        <translation>Arc-en-ciel – extrémité gauche</translation>
    </message>
    <message>
        <source>Rechtes Ende</source>
        <translation>Extrémité droite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 5</source>
        <translation>Arc-en-ciel – extrémité droite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen position 1</source>
        <translation>Arc-en-ciel – position</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 1</source>
        <translation>Aurore polaire – luminosité</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 2</source>
        <translation>Aurore polaire – hauteur</translation>
    </message>
    <message>
        <source>Welligkeit</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 3</source>
        <translation>Aurore polaire – ondulation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 4</source>
        <translation>Aurore polaire – variante</translation>
    </message>
    <message>
        <source>Grundlinie</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight line 1</source>
        <translation>Aurore polaire – ligne de base</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight color 1</source>
        <translation>Aurore polaire – couleur</translation>
    </message>
    <message>
        <source>Flächenmalerei</source>
        <translation>Peinture par zones</translation>
    </message>
    <message>
        <source>Pfadlänge</source>
        <translation>Longueur du tracé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 1</source>
        <translation>Peinture par zones – longueur du tracé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 2</source>
        <translation>Peinture par zones – tolérance</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Bordure lumineuse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 1</source>
        <translation>Bordure lumineuse – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 2</source>
        <translation>Bordure lumineuse – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 3</source>
        <translation>Bordure lumineuse – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 4</source>
        <translation>Bordure lumineuse – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 5</source>
        <translation>Bordure lumineuse – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 6</source>
        <translation>Bordure lumineuse – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 7</source>
        <translation>Bordure lumineuse – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder spline 1</source>
        <translation>Bordure lumineuse – masquage</translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation>Fuite de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 1</source>
        <translation>Fuite de lumière – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 2</source>
        <translation>Fuite de lumière – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 3</source>
        <translation>Fuite de lumière – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 4</source>
        <translation>Fuite de lumière – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 5</source>
        <translation>Fuite de lumière – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 6</source>
        <translation>Fuite de lumière – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 7</source>
        <translation>Fuite de lumière – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure spline 1</source>
        <translation>Fuite de lumière – masquage</translation>
    </message>
    <message>
        <source>Bokeh Leuchten</source>
        <translation>Lueur bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 1</source>
        <translation>Lueur bokeh – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 2</source>
        <translation>Lueur bokeh – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 3</source>
        <translation>Lueur bokeh – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 4</source>
        <translation>Lueur bokeh – rotation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 5</source>
        <translation>Lueur bokeh – rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 6</source>
        <translation>Lueur bokeh – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 7</source>
        <translation>Lueur bokeh – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 8</source>
        <translation>Lueur bokeh – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow spline 1</source>
        <translation>Lueur bokeh – masquage</translation>
    </message>
    <message>
        <source>Bokeh Herzen</source>
        <translation>Bokeh en cœurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 1</source>
        <translation>Bokeh en cœurs – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 2</source>
        <translation>Bokeh en cœurs – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 3</source>
        <translation>Bokeh en cœurs – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 4</source>
        <translation>Bokeh en cœurs – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 5</source>
        <translation>Bokeh en cœurs – rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 6</source>
        <translation>Bokeh en cœurs – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 7</source>
        <translation>Bokeh en cœurs – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 8</source>
        <translation>Bokeh en cœurs – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow spline 1</source>
        <translation>Bokeh en cœurs – masquage</translation>
    </message>
    <message>
        <source>Bokeh Sterne</source>
        <translation>Bokeh en étoiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 1</source>
        <translation>Bokeh en étoiles – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 2</source>
        <translation>Bokeh en étoiles – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 3</source>
        <translation>Bokeh en étoiles – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 4</source>
        <translation>Bokeh en étoiles – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 5</source>
        <translation>Bokeh en étoiles – rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 6</source>
        <translation>Bokeh en étoiles – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 7</source>
        <translation>Bokeh en étoiles – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 8</source>
        <translation>Bokeh en étoiles – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow spline 1</source>
        <translation>Bokeh en étoiles – masquage</translation>
    </message>
    <message>
        <source>Neonröhren</source>
        <translation>Tubes néon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 1</source>
        <translation>Tubes néon – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 2</source>
        <translation>Tubes néon – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 3</source>
        <translation>Tubes néon – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 4</source>
        <translation>Tubes néon – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 5</source>
        <translation>Tubes néon – rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 6</source>
        <translation>Tubes néon – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 7</source>
        <translation>Tubes néon – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 8</source>
        <translation>Tubes néon – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights spline 1</source>
        <translation>Tubes néon – masquage</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 1</source>
        <translation>Double exposition – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 2</source>
        <translation>Double exposition – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 3</source>
        <translation>Double exposition – contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 4</source>
        <translation>Double exposition – saturation</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble position 1</source>
        <translation>Double exposition – cadrage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble spline 1</source>
        <translation>Double exposition – masquage</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Cadre de film</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 1</source>
        <translation>Cadre de film – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 2</source>
        <translation>Cadre de film – force</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 1</source>
        <translation>Projection – variante</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 2</source>
        <translation>Projection – part</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 3</source>
        <translation>Projection – agrandissement</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>À l'envers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 4</source>
        <translation>Projection – à l'envers</translation>
    </message>
    <message>
        <source>Strukturvignette</source>
        <translation>Vignette de structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 1</source>
        <translation>Vignette de structure – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 2</source>
        <translation>Vignette de structure – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 3</source>
        <translation>Vignette de structure – tracé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette position 1</source>
        <translation>Vignette de structure – centre</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Structure de tissu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 1</source>
        <translation>Structure de tissu – variante</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 2</source>
        <translation>Structure de tissu – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 3</source>
        <translation>Structure de tissu – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 4</source>
        <translation>Structure de tissu – déplacement</translation>
    </message>
    <message>
        <source>Leinenstruktur</source>
        <translation>Structure de lin</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 1</source>
        <translation>Structure de lin – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 2</source>
        <translation>Structure de lin – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 3</source>
        <translation>Structure de lin – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 4</source>
        <translation>Structure de lin – déplacement</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Craquelures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 1</source>
        <translation>Craquelures – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 2</source>
        <translation>Craquelures – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 3</source>
        <translation>Craquelures – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 4</source>
        <translation>Craquelures – déplacement</translation>
    </message>
    <message>
        <source>Papierstruktur</source>
        <translation>Structure de papier</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 1</source>
        <translation>Structure de papier – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 2</source>
        <translation>Structure de papier – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 3</source>
        <translation>Structure de papier – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper color 1</source>
        <translation>Structure de papier – couleur de teinte</translation>
    </message>
    <message>
        <source>Metallstruktur</source>
        <translation>Structure métallique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 1</source>
        <translation>Structure métallique – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 2</source>
        <translation>Structure métallique – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 3</source>
        <translation>Structure métallique – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 4</source>
        <translation>Structure métallique – déplacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal position 1</source>
        <translation>Structure métallique – direction de la lumière</translation>
    </message>
    <message>
        <source>Wellenstruktur</source>
        <translation>Structure de vagues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 1</source>
        <translation>Structure de vagues – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 2</source>
        <translation>Structure de vagues – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 3</source>
        <translation>Structure de vagues – déplacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave position 1</source>
        <translation>Structure de vagues – direction de la lumière</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 1</source>
        <translation>Puzzle – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 2</source>
        <translation>Puzzle – échelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 3</source>
        <translation>Puzzle – luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle position 1</source>
        <translation>Puzzle – direction de la lumière</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Fenêtre de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 1</source>
        <translation>Fenêtre de lumière – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 2</source>
        <translation>Fenêtre de lumière – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 3</source>
        <translation>Fenêtre de lumière – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 4</source>
        <translation>Fenêtre de lumière – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 5</source>
        <translation>Fenêtre de lumière – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow spline 1</source>
        <translation>Fenêtre de lumière – masquage</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 1</source>
        <translation>Laser – variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 2</source>
        <translation>Laser – taille</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 3</source>
        <translation>Laser – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 4</source>
        <translation>Laser – intensité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 5</source>
        <translation>Laser – lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 6</source>
        <translation>Laser – teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 7</source>
        <translation>Laser – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser spline 1</source>
        <translation>Laser – masquage</translation>
    </message>
    <message>
        <source>Maske - Vignette (exponentiell)</source>
        <translation>Masque – vignette (exponentielle)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 1</source>
        <translation>Masque – vignette (exponentielle) – rayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 2</source>
        <translation>Masque – vignette (exponentielle) – forme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 3</source>
        <translation>Masque – vignette (exponentielle) – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 4</source>
        <translation>Masque – vignette (exponentielle) – afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette position 1</source>
        <translation>Masque – vignette (exponentielle) – position</translation>
    </message>
    <message>
        <source>Maske - KI Tiefenkarte</source>
        <translation>Masque – carte de profondeur IA</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 1</source>
        <translation>Masque – carte de profondeur IA – profondeur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 2</source>
        <translation>Masque – carte de profondeur IA – lisser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 3</source>
        <translation>Masque – carte de profondeur IA – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 4</source>
        <translation>Masque – carte de profondeur IA – afficher le masque</translation>
    </message>
    <message>
        <source>Maske - KI Himmel</source>
        <translation>Masque – ciel IA</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 1</source>
        <translation>Masque – ciel IA – force</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 2</source>
        <translation>Masque – ciel IA – lisser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 3</source>
        <translation>Masque – ciel IA – inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 4</source>
        <translation>Masque – ciel IA – afficher le masque</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>3D-Maske %1</source>
        <translation>Masque 3D %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Activer tous les masques peints</translation>
    </message>
    <message>
        <source>Automatisches Seitenverhältnis</source>
        <translation>Rapport d'aspect automatique</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Bildmaske %1</source>
        <translation>Masque d'image %1</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Structure de l'image</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Effekt %1</source>
        <translation>Effet %1</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Filtre de couleur %1</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Kolorieren %1</source>
        <translation>Coloriser %1</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Activer uniquement ce masque</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Placer au début</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Placer à la fin</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Échelle verticale</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de cette section ?</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Déplacement horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Déplacement vertical</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>Das Bild kann nicht gelesen werden:</source>
        <translation>Impossible de lire l'image :</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le masque subordonné ?</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Bild als Textur laden</source>
        <translation>Charger une image comme texture</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Texturdatenbank, die Texturen bleiben unverändert: %1</source>
        <translation>Le fichier n'est pas une base de textures lisible ; les textures restent inchangées : %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden: %1</source>
        <translation>La base de textures n'a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank …</source>
        <translation>Base de textures …</translation>
    </message>
    <message>
        <source>Texturfunktionen</source>
        <translation>Fonctions de texture</translation>
    </message>
</context>
<context>
    <name>GUI::CDialogPrompt</name>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Die Dateiendung "%1" ist unbekannt. Bitte wählen Sie einen Dateityp oder eine seiner Endungen.</source>
        <translation>L'extension de fichier « %1 » est inconnue. Veuillez choisir un type de fichier ou l'une de ses extensions.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>filmtypes_vexo.xml</name>
    <message>
        <source>Kein Filmtyp</source>
        <translation>Aucun type de film</translation>
    </message>
    <message>
        <source>Farbnegativ 100</source>
        <translation>Négatif couleur 100</translation>
    </message>
    <message>
        <source>Farbnegativ 400</source>
        <translation>Négatif couleur 400</translation>
    </message>
    <message>
        <source>Diafilm 50</source>
        <translation>Film inversible 50</translation>
    </message>
    <message>
        <source>Diafilm 100 warm</source>
        <translation>Film inversible 100 chaud</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Film instantané</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Délavé années 70</translation>
    </message>
    <message>
        <source>Kinofilm</source>
        <translation>Film de cinéma</translation>
    </message>
    <message>
        <source>Schwarzweiß 100</source>
        <translation>Noir et blanc 100</translation>
    </message>
    <message>
        <source>Schwarzweiß 400</source>
        <translation>Noir et blanc 400</translation>
    </message>
    <message>
        <source>Schwarzweiß 3200</source>
        <translation>Noir et blanc 3200</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
</context>
</TS>
