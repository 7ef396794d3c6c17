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
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Bienvenue dans Vexo&lt;/h2&gt;&lt;p&gt;Ouvrez une photo avec « Fichier › Charger une image… » ou déposez-la dans la fenêtre. Ouvrez les projets avec Ctrl+O et enregistrez-les avec Ctrl+Maj+S ; « Information › Shortcut Window… » liste tous les raccourcis.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Site web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programmes</translation>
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
        <source>tooltip RAW Adjust Window </source>
        <translation>Ouvre le développement RAW de la série chargée.</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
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
        <source>tooltip Raw Adjust Window Select All Groups</source>
        <translation>Affiche toutes les sections.</translation>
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
        <source>tooltip Raw Adjust Window Apply</source>
        <translation>Développe toutes les images de la série avec ces réglages.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Close</source>
        <translation>Ferme la fenêtre sans développer la série.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposureSeries</name>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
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
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Traiter aussi les images des sous-dossiers</translation>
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
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format des résultats</translation>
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
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d'origine</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprime chaque fichier source une fois copié</translation>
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
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seulement les fichiers dont le nom contient ce texte ; avec / au début : dont le nom commence ainsi</translation>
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
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les séries trouvées ; seules les séries cochées sont traitées</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le traitement par lots</translation>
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
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries cochées</translation>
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
        <source>Darkframe:</source>
        <translation>Image sombre :</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <translation>Le fichier de l'image sombre.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <translation>Choisir l'image sombre.</translation>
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
        <source>Tooltip FlatFrame PathSelect</source>
        <translation>Choisir l'image uniforme.</translation>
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
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Équilibre chaque image chargée pour la température de couleur choisie.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>La source lumineuse de la prise de vue.</translation>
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
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Comment les fichiers RAW sont développés.</translation>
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
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l'écran de l'appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Développe les images RAW aussi claires que l'appareil les montre.</translation>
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
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourne chaque image selon l'orientation enregistrée par l'appareil.</translation>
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
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant le chargement de chaque nouvelle série.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continuer avec ces réglages.</translation>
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
</TS>
